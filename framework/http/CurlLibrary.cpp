// libcurl opened on the first request (dlopen) rather than linked: a game that never goes
// online maps none of libcurl's two dozen libraries (TLS, Kerberos, LDAP, SSH...), which were
// a tenth of the process's memory. The functions below are the curl functions the framework
// calls, with curl's own names and types, each forwarding to the opened library. When it
// cannot be opened, each fails as curl fails without memory (a null handle, CURLE_FAILED_INIT,
// CURLM_BAD_HANDLE), and requests end with an error; one line says why.

#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdarg>
#include <mutex>

#include "engine/core/Log.h"

namespace {

// The table of libcurl entry points, filled by Curl(). `loaded` is set only after every lookup has
// succeeded, so a wrapper tests that one flag instead of its own pointer. The pointer types repeat
// the signatures of curl.h by hand: dlsym gives an untyped address, so the compiler cannot notice
// a type here that differs from the real function, and the call would go wrong at run time.
struct CurlFunctions {
  bool loaded = false;
  CURLcode (*globalInit)(long) = nullptr;
  CURL* (*easyInit)() = nullptr;
  void (*easyCleanup)(CURL*) = nullptr;
  CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
  CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
  const char* (*easyStrerror)(CURLcode) = nullptr;
  void (*free)(void*) = nullptr;
  CURLM* (*multiInit)() = nullptr;
  CURLMcode (*multiCleanup)(CURLM*) = nullptr;
  CURLMcode (*multiAddHandle)(CURLM*, CURL*) = nullptr;
  CURLMcode (*multiRemoveHandle)(CURLM*, CURL*) = nullptr;
  CURLMcode (*multiPerform)(CURLM*, int*) = nullptr;
  CURLMsg* (*multiInfoRead)(CURLM*, int*) = nullptr;
  CURLMcode (*multiPoll)(CURLM*, struct curl_waitfd[], unsigned int, int, int*) = nullptr;
  CURLMcode (*multiWakeup)(CURLM*) = nullptr;
  CURLU* (*url)() = nullptr;
  void (*urlCleanup)(CURLU*) = nullptr;
  CURLUcode (*urlGet)(CURLU*, CURLUPart, char**, unsigned int) = nullptr;
  CURLUcode (*urlSet)(CURLU*, CURLUPart, const char*, unsigned int) = nullptr;
};

// Looks up one symbol and stores it through the reference. F is deduced from the table's field, so
// the cast cannot disagree with the field's declared type. A missing symbol gives false, which
// ends the chain in Curl().
template <typename F>
bool Find(void* library, const char* name, F& function) {
  function = reinterpret_cast<F>(dlsym(library, name));
  return function != nullptr;
}

// Gives the table, opening the library on the first call. call_once makes other threads wait until
// that attempt is over, so later reads need no lock. A failed attempt is remembered too: the
// lambda returns normally, the library is not tried again in this process, and the wrappers go on
// giving their failure values.
const CurlFunctions& Curl() {
  static CurlFunctions functions;
  static std::once_flag once;
  std::call_once(once, [] {
    // RTLD_NOW resolves the library's own undefined symbols here, so a broken dependency shows at
    // this line and not in the middle of a request. The handle is not closed, because the stored
    // pointers must stay valid until the process ends.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      Engine::Log::Error("libcurl could not be opened (", dlerror(), "); web requests fail");
      return;
    }
    // Filled locally first, so the shared table never holds a partial set of pointers.
    CurlFunctions f;
    // The chain stops at the first missing name, so the dlerror() logged below still describes
    // that name.
    const bool all =
        Find(library, "curl_global_init", f.globalInit) && Find(library, "curl_easy_init", f.easyInit) &&
        Find(library, "curl_easy_cleanup", f.easyCleanup) && Find(library, "curl_easy_setopt", f.easySetopt) &&
        Find(library, "curl_easy_getinfo", f.easyGetinfo) && Find(library, "curl_easy_strerror", f.easyStrerror) &&
        Find(library, "curl_free", f.free) && Find(library, "curl_multi_init", f.multiInit) &&
        Find(library, "curl_multi_cleanup", f.multiCleanup) &&
        Find(library, "curl_multi_add_handle", f.multiAddHandle) &&
        Find(library, "curl_multi_remove_handle", f.multiRemoveHandle) &&
        Find(library, "curl_multi_perform", f.multiPerform) &&
        Find(library, "curl_multi_info_read", f.multiInfoRead) && Find(library, "curl_multi_poll", f.multiPoll) &&
        Find(library, "curl_multi_wakeup", f.multiWakeup) && Find(library, "curl_url", f.url) &&
        Find(library, "curl_url_cleanup", f.urlCleanup) && Find(library, "curl_url_get", f.urlGet) &&
        Find(library, "curl_url_set", f.urlSet);
    if (!all) {
      Engine::Log::Error("libcurl.so.4 lacks a function the game calls (", dlerror(), "); web requests fail");
      return;
    }
    f.loaded = true;
    functions = f;
  });
  return functions;
}

}  // namespace

extern "C" {

CURLcode curl_global_init(long flags) {
  const CurlFunctions& f = Curl();
  return f.loaded ? f.globalInit(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init() {
  const CurlFunctions& f = Curl();
  return f.loaded ? f.easyInit() : nullptr;
}

// Without the library curl_easy_init gave no handle, so there is nothing to release.
void curl_easy_cleanup(CURL* handle) {
  const CurlFunctions& f = Curl();
  if (f.loaded) f.easyCleanup(handle);
}

// An argument behind "..." cannot be passed on as it is: it has to be read with its real type and
// given to curl again. Reading a pointer as a long, or the reverse, is undefined. The comparisons
// rely on curl.h numbering its options by kind, in steps of 10000.
CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...) {
  const CurlFunctions& f = Curl();
  if (!f.loaded) return CURLE_FAILED_INIT;
  va_list arguments;
  va_start(arguments, option);
  // The one argument after the option, of the kind the option's number range says (curl.h).
  CURLcode result;
  // CURLOPT_NOSIGNAL is 99, below 10000, and is read as a long, so callers must write 1L and not
  // 1.
  if (option < CURLOPTTYPE_OBJECTPOINT) {
    result = f.easySetopt(handle, option, va_arg(arguments, long));
  } else if (option < CURLOPTTYPE_OFF_T) {
    // CURLOPT_URL (10002) and CURLOPT_WRITEFUNCTION (20011) both land here, below 30000. Reading a
    // function pointer as void* relies on the platform passing both kinds alike.
    result = f.easySetopt(handle, option, va_arg(arguments, void*));  // objects and functions
  } else if (option < CURLOPTTYPE_BLOB) {
    // curl_off_t has 64 bits even where long has 32, so it needs its own branch.
    result = f.easySetopt(handle, option, va_arg(arguments, curl_off_t));
  } else {
    result = f.easySetopt(handle, option, va_arg(arguments, void*));
  }
  va_end(arguments);
  return result;
}

CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, ...) {
  const CurlFunctions& f = Curl();
  // The caller's variable is not written in this case, so it must already hold a usable value.
  if (!f.loaded) return CURLE_FAILED_INIT;
  va_list arguments;
  va_start(arguments, info);
  const CURLcode result = f.easyGetinfo(handle, info, va_arg(arguments, void*));  // always a place to write
  va_end(arguments);
  return result;
}

const char* curl_easy_strerror(CURLcode code) {
  const CurlFunctions& f = Curl();
  return f.loaded ? f.easyStrerror(code) : "libcurl could not be opened";
}

void curl_free(void* pointer) {
  const CurlFunctions& f = Curl();
  if (f.loaded) f.free(pointer);
}

CURLM* curl_multi_init() {
  const CurlFunctions& f = Curl();
  return f.loaded ? f.multiInit() : nullptr;
}

CURLMcode curl_multi_cleanup(CURLM* multi) {
  const CurlFunctions& f = Curl();
  return f.loaded ? f.multiCleanup(multi) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* handle) {
  const CurlFunctions& f = Curl();
  return f.loaded ? f.multiAddHandle(multi, handle) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* handle) {
  const CurlFunctions& f = Curl();
  return f.loaded ? f.multiRemoveHandle(multi, handle) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_perform(CURLM* multi, int* running) {
  const CurlFunctions& f = Curl();
  return f.loaded ? f.multiPerform(multi, running) : CURLM_BAD_HANDLE;
}

// Null is also curl's answer for an empty queue, so a read loop simply ends; `queued` is then left
// unwritten if the library is not open.
CURLMsg* curl_multi_info_read(CURLM* multi, int* queued) {
  const CurlFunctions& f = Curl();
  return f.loaded ? f.multiInfoRead(multi, queued) : nullptr;
}

// Without the library this returns at once instead of waiting up to timeoutMs, so a loop must not
// count on it for its pace in that case.
CURLMcode curl_multi_poll(CURLM* multi, struct curl_waitfd extra[], unsigned int count, int timeoutMs, int* ready) {
  const CurlFunctions& f = Curl();
  return f.loaded ? f.multiPoll(multi, extra, count, timeoutMs, ready) : CURLM_BAD_HANDLE;
}

// curl allows this call from a thread other than the one that polls, which HttpWorker needs to
// interrupt its loop.
CURLMcode curl_multi_wakeup(CURLM* multi) {
  const CurlFunctions& f = Curl();
  return f.loaded ? f.multiWakeup(multi) : CURLM_BAD_HANDLE;
}

// HttpManager::Start checks the address before it makes the worker, so this is normally the call
// that opens the library. If opening fails, the null handle makes UrlText::RefusalReason refuse
// the address.
CURLU* curl_url() {
  const CurlFunctions& f = Curl();
  return f.loaded ? f.url() : nullptr;
}

void curl_url_cleanup(CURLU* handle) {
  const CurlFunctions& f = Curl();
  if (f.loaded) f.urlCleanup(handle);
}

// On success curl allocates *value and the caller must release it with curl_free.
CURLUcode curl_url_get(CURLU* handle, CURLUPart part, char** value, unsigned int flags) {
  const CurlFunctions& f = Curl();
  return f.loaded ? f.urlGet(handle, part, value, flags) : CURLUE_OUT_OF_MEMORY;
}

CURLUcode curl_url_set(CURLU* handle, CURLUPart part, const char* text, unsigned int flags) {
  const CurlFunctions& f = Curl();
  return f.loaded ? f.urlSet(handle, part, text, flags) : CURLUE_OUT_OF_MEMORY;
}

}  // extern "C"
