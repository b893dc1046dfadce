/*
 * Forwards static calls to the Runtime. Subscribe goes through Runtime::Get(); the others check
 * Runtime::Current() first and, when it is null, do nothing or answer false, so a late Unsubscribe
 * needs no live Runtime.
 */
#include "engine/app/Application.h"

namespace Engine {

int Application::Subscribe(std::function<void(AppNotice)> listener) {
  return Runtime::Get().SubscribeNotices(std::move(listener));
}

void Application::Unsubscribe(int id) {
  if (Runtime* runtime = Runtime::Current()) runtime->UnsubscribeNotices(id);
}

bool Application::IsPaused() {
  Runtime* runtime = Runtime::Current();
  return runtime && runtime->IsPaused();
}

void Application::Quit() {
  if (Runtime* runtime = Runtime::Current()) runtime->RequestQuit();
}

bool Application::IsQuitting() {
  Runtime* runtime = Runtime::Current();
  return runtime && runtime->QuitRequested();
}

}  // namespace Engine
