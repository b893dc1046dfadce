// JObject and JArray: member index, list operations, copy and merge.

#include <algorithm>
#include <functional>
#include <mutex>
#include <new>
#include <type_traits>

#include "framework/json/JToken.h"
#include "framework/json/JTokenDetail.h"

namespace Framework {

namespace {

std::size_t HashName(std::string_view name) { return std::hash<std::string_view>()(name); }

// Enters one member by open addressing: from the slot its hash gives, it steps to the next free
// one. The index size must be a power of two for the mask to work, and a slot must be free or the
// loop would not end. Slots hold position + 1 because 0 marks a free one, so member 0 is stored as
// 1. Names are not compared, so the caller must know that this one is not yet entered.
void IndexInsert(std::vector<uint32_t>& index, const Detail::InlineList<JMember>& members,
                 uint32_t position) {
  std::size_t mask = index.size() - 1;
  std::size_t slot = HashName(members[position].Name) & mask;
  while (index[slot] != 0) slot = (slot + 1) & mask;
  index[slot] = position + 1;
}

// The collection of kind T that the text holds, else `def`; never throws.
template <typename T>
std::optional<T> OptParseAs(std::string_view text, std::optional<T> def) {
  // A parse that throws and a token that gives no collection of kind T end alike, with `def`.
  try {
    JToken token = JToken::Parse(text);
    std::optional<T> value;
    if constexpr (std::is_same_v<T, JObject>) {
      value = token.GetObject();
    } else {
      value = token.GetArray();
    }
    if (value) return value;
  } catch (...) {
  }
  return def;
}

// None is what a lookup gives for a missing member, so it is turned into a JSON null before it is
// stored.
JToken NoneToNull(JToken value) { return value.IsNone() ? JToken(nullptr) : std::move(value); }

}  // namespace

// ---- Headers
// ---------------------------------------------------------------------------------------

namespace Detail {

namespace {

// The size includes the Block header, so a standard block has slightly less than this to hand out.
constexpr std::size_t kBlockBytes = 64 * 1024;

// Freed standard blocks are kept for the next parse (up to 4 MB), which spares the system the
// work of handing the same pages out again for every answer, layer or save that is read.
class BlockCache {
 public:
  void* Take() {
    std::lock_guard lock(mutex_);
    if (free_.empty()) return nullptr;
    void* block = free_.back();
    free_.pop_back();
    return block;
  }
  // When this gives false the cache has not taken the block, and the caller must still delete it.
  bool Keep(void* block) {
    std::lock_guard lock(mutex_);
    if (free_.size() >= kMaxBlocks) return false;
    free_.push_back(block);
    return true;
  }

 private:
  static constexpr std::size_t kMaxBlocks = 64;
  std::mutex mutex_;
  std::vector<void*> free_;
};

BlockCache& Cache() {
  static BlockCache* cache = new BlockCache();  // never destroyed: arenas may outlive statics
  return *cache;
}

}  // namespace

// Hands out memory by moving `cursor` forward; single pieces are not given back. Sizes are rounded
// up to a multiple of 8, so 13 becomes 16. When the current block has too little left, that rest
// stays unused and a new block is opened. There is no lock here, so two threads must not allocate
// from one arena at once.
void* JArena::Allocate(std::size_t bytes) {
  bytes = (bytes + 7) & ~std::size_t{7};
  if (static_cast<std::size_t>(limit - cursor) < bytes) {
    // A request that does not fit a standard block with its header gets a block of its own size.
    // The cache holds one size only, so it is asked for standard blocks alone.
    std::size_t size = bytes + sizeof(Block) > kBlockBytes ? bytes + sizeof(Block) : kBlockBytes;
    void* memory = size == kBlockBytes ? Cache().Take() : nullptr;
    if (memory == nullptr) memory = ::operator new(size);
    auto* block = static_cast<Block*>(memory);
    block->next = blocks;
    block->size = size;
    blocks = block;
    cursor = reinterpret_cast<char*>(block) + sizeof(Block);
    limit = reinterpret_cast<char*>(block) + size;
  }
  void* memory = cursor;
  cursor += bytes;
  return memory;
}

// Drops one reference; the last one gives back all blocks and the arena itself. The
// acquire-release order makes what other threads wrote before dropping theirs visible to the
// thread that frees.
void JArena::Release(JArena* arena) noexcept {
  if (__atomic_sub_fetch(&arena->refs, 1, __ATOMIC_ACQ_REL) != 0) return;
  for (Block* block = arena->blocks; block != nullptr;) {
    // Read before the block is kept or deleted, as it is no longer ours afterwards.
    Block* next = block->next;
    if (block->size != kBlockBytes || !Cache().Keep(block)) ::operator delete(block);
    block = next;
  }
  delete arena;
}

// A node in an arena holds a reference to it, which FreeNode drops, so the arena stays until its
// last node is gone.
void* AllocateNode(std::size_t bytes, JArena* arena) {
  if (arena == nullptr) return ::operator new(bytes);
  arena->Retain();
  return arena->Allocate(bytes);
}

void FreeNode(JHeap* node) noexcept {
  if (node->arena == nullptr) {
    ::operator delete(node);
  } else {
    JArena::Release(node->arena);
  }
}

// Makes one allocation for the rep and room for `capacity` elements right behind it, and hands
// that tail to the list as its storage. With capacity 0 there is no tail and the list stays as
// constructed.
template <typename Rep, typename T>
Rep* NewRep(std::size_t capacity, JArena* arena) {
  void* memory = AllocateNode(sizeof(Rep) + capacity * sizeof(T), arena);
  Rep* rep = new (memory) Rep();
  rep->arena = arena;
  if (capacity > 0) {
    T* tail = reinterpret_cast<T*>(static_cast<char*>(memory) + sizeof(Rep));
    if constexpr (std::is_same_v<T, JMember>) {
      rep->members.AttachInline(tail, capacity);
    } else {
      rep->items.AttachInline(tail, capacity);
    }
  }
  return rep;
}

// The tail starts at sizeof(Rep) with no padding, so that offset must suit the alignment of the
// elements.
static_assert(sizeof(JObjectRep) % alignof(JMember) == 0 &&
              sizeof(JArrayRep) % alignof(JToken) == 0);

JObjectRep* NewObjectRep(std::size_t capacity, JArena* arena) {
  return NewRep<JObjectRep, JMember>(capacity, arena);
}
JArrayRep* NewArrayRep(std::size_t capacity, JArena* arena) {
  return NewRep<JArrayRep, JToken>(capacity, arena);
}

// The destructor is called by hand because `delete` would also pass arena memory to operator
// delete.
void DeleteRep(JObjectRep* rep) noexcept {
  rep->~JObjectRep();
  FreeNode(rep);
}

void DeleteRep(JArrayRep* rep) noexcept {
  rep->~JArrayRep();
  FreeNode(rep);
}

}  // namespace Detail

// ---- Member index -------------------------------------------------------------------------------

int JTokenAccess::FindMember(const Detail::JObjectRep& rep, std::string_view name) noexcept {
  const auto& members = rep.members;
  // An empty index means that the object has few members, which are compared in order.
  if (rep.index.empty()) {
    for (std::size_t i = 0; i < members.size(); ++i) {
      if (Detail::SameName(members[i].Name, name)) return static_cast<int>(i);
    }
    return -1;
  }
  std::size_t mask = rep.index.size() - 1;
  // Follows the same steps as IndexInsert, so a free slot proves that the name is absent. The
  // index is kept at least twice as large as the member count, so a free slot exists and the loop
  // ends.
  for (std::size_t slot = HashName(name) & mask;; slot = (slot + 1) & mask) {
    uint32_t entry = rep.index[slot];
    if (entry == 0) return -1;
    if (members[entry - 1].Name == name) return static_cast<int>(entry - 1);
  }
}

namespace {
// The smallest power of two from 16 up that is at least twice `count`: 20 members need 40 slots
// and get 64.
std::size_t IndexSizeFor(std::size_t count) {
  std::size_t size = 16;
  while (size < count * 2) size *= 2;
  return size;
}
}  // namespace

// Needed whenever members change position, since the index stores positions. Up to kLinearMembers
// the index is left empty, which sends FindMember to its linear search.
void JTokenAccess::RebuildIndex(Detail::JObjectRep& rep) {
  rep.index.clear();
  if (rep.members.size() <= kLinearMembers) return;
  rep.index.assign(IndexSizeFor(rep.members.size()), 0);
  for (std::size_t i = 0; i < rep.members.size(); ++i) {
    IndexInsert(rep.index, rep.members, static_cast<uint32_t>(i));
  }
}

// Makes room for `count` members ahead of time, which spares the rebuilds while they are added.
// assign() wipes the slots, so the members already present are entered again.
void JTokenAccess::ReserveIndex(Detail::JObjectRep& rep, std::size_t count) {
  if (count <= kLinearMembers || rep.index.size() >= count * 2) return;
  rep.index.assign(IndexSizeFor(count), 0);
  for (std::size_t i = 0; i < rep.members.size(); ++i) {
    IndexInsert(rep.index, rep.members, static_cast<uint32_t>(i));
  }
}

// The name is written into the rep, which copies of the token share, so a collection stored under
// a second name shows the new name everywhere. Other values carry no name and are skipped.
void JTokenAccess::SetCollectionName(const JToken& value, std::string_view name,
                                     Detail::JArena* arena) {
  if (value.IsObject()) {
    value.ObjectRep()->name = MakeText(name, arena);
  } else if (value.IsArray()) {
    value.ArrayRep()->name = MakeText(name, arena);
  }
}

// A known name keeps its position and gets the new value; a new one goes to the end. Members
// therefore stay in the order in which they were first set.
void JTokenAccess::SetMember(Detail::JObjectRep& rep, std::string_view name, JToken&& value,
                             Detail::JArena* arena) {
  SetCollectionName(value, name, arena);
  int position = FindMember(rep, name);
  if (position >= 0) {
    rep.members[position].Value = std::move(value);
    return;
  }
  rep.members.emplace_back(std::string(name), std::move(value));
  std::size_t count = rep.members.size();
  if (rep.index.empty() && count <= kLinearMembers) return;
  // Also true for an empty index, so the member that exceeds kLinearMembers builds the first one.
  // Later it keeps the index at most half full: with 64 slots the 33rd member needs 66, and the
  // rebuild gives 128.
  if (rep.index.size() < count * 2) {
    RebuildIndex(rep);
  } else {
    IndexInsert(rep.index, rep.members, static_cast<uint32_t>(count - 1));
  }
}

// ---- JObject ------------------------------------------------------------------------------------

JObject::JObject() : JToken(Kind::Object, Detail::NewObjectRep(0)) {}

JObject::JObject(Detail::JObjectRep* rep) noexcept : JToken(Kind::Object, rep) {}

JObject::JObject(std::initializer_list<std::pair<std::string_view, JToken>> members) : JObject() {
  Reserve(static_cast<int>(members.size()));
  // A name listed twice keeps its first place and its last value.
  for (const auto& [name, value] : members) Set(name, value);
}

// A missing name gives a None token that carries the name; nothing is inserted and nothing is
// thrown.
JToken JObject::operator[](std::string_view name) const {
  const auto& rep = *Rep();
  int position = JTokenAccess::FindMember(rep, name);
  return position >= 0 ? rep.members[position].Value : JToken::None(name);
}

// The number is used as a name: object[3] looks up "3", not the fourth member.
JToken JObject::operator[](int index) const { return (*this)[std::to_string(index)]; }

JObject& JObject::Set(std::string_view name, JToken value) {
  JTokenAccess::SetMember(*Rep(), name, NoneToNull(std::move(value)));
  return *this;
}

bool JObject::Contains(std::string_view name) const noexcept {
  return JTokenAccess::FindMember(*Rep(), name) >= 0;
}

bool JObject::Remove(std::string_view name) {
  auto& rep = *Rep();
  int position = JTokenAccess::FindMember(rep, name);
  if (position < 0) return false;
  // The members behind the removed one move down by one, so their stored positions are wrong until
  // the index is rebuilt.
  rep.members.erase(rep.members.begin() + position);
  JTokenAccess::RebuildIndex(rep);
  return true;
}

void JObject::Clear() {
  Rep()->members.clear();
  // Must go together with the members, or a lookup would follow positions that no longer exist.
  Rep()->index.clear();
}

void JObject::Reserve(int count) {
  // A negative count would become a huge size in the cast, so it is ignored.
  if (count > 0) Rep()->members.reserve(static_cast<std::size_t>(count));
}

std::vector<std::string> JObject::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(Rep()->members.size());
  for (const auto& member : Rep()->members) keys.push_back(member.Name);
  return keys;
}

// A deep copy: the values are copied as well, so changes to nested collections do not reach the
// source.
JObject JObject::Copy() const {
  JObject copy;
  const auto& members = Rep()->members;
  copy.Reserve(static_cast<int>(members.size()));
  for (const auto& member : members) copy.Set(member.Name, member.Value.Copy());
  return copy;
}

namespace {

// Merges `from` into the slot `into` (object into object, array into array); false when the
// two are not collections of one kind.
bool MergeInto(const JToken& into, const JToken& from) {
  // The handle from AsObject refers to the same rep, so the merge changes the collection in place
  // although `into` is const.
  if (into.IsObject() && from.IsObject()) {
    into.AsObject().Merge(from.AsObject());
    return true;
  }
  if (into.IsArray() && from.IsArray()) {
    into.AsArray().Merge(from.AsArray());
    return true;
  }
  return false;
}

}  // namespace

// Merges member by member and goes down into collections of the same kind; anything else is
// replaced. {"a":{"x":1},"b":2} merged with {"a":{"y":3},"b":4} gives {"a":{"x":1,"y":3},"b":4}.
// Merging an object with itself changes nothing.
JObject& JObject::Merge(const JObject& other) {
  if (Rep() == other.Rep()) return *this;
  // Members of `other` are read by position: merging may not change `other` (it could be a
  // member of this object), but a copy keeps the walk safe either way.
  const std::vector<JMember> members(other.Rep()->members.begin(), other.Rep()->members.end());
  for (const auto& member : members) {
    JToken mine = (*this)[member.Name];
    // Copied so that the two objects do not share a nested collection afterwards.
    if (!MergeInto(mine, member.Value)) Set(member.Name, member.Value.Copy());
  }
  return *this;
}

// Lets an exception from JToken::Parse reach the caller, unlike OptParse.
std::optional<JObject> JObject::Parse(std::string_view text) {
  return JToken::Parse(text).GetObject();
}

// Gives an empty object on failure, which cannot be told from a parsed "{}"; the overload with
// `def` can make that difference.
JObject JObject::OptParse(std::string_view text) {
  return OptParseAs<JObject>(text, std::nullopt).value_or(JObject());
}

std::optional<JObject> JObject::OptParse(std::string_view text, std::optional<JObject> def) {
  return OptParseAs<JObject>(text, std::move(def));
}

// ---- JArray -------------------------------------------------------------------------------------

JArray::JArray() : JToken(Kind::Array, Detail::NewArrayRep(0)) {}

JArray::JArray(Detail::JArrayRep* rep) noexcept : JToken(Kind::Array, rep) {}

JArray::JArray(std::initializer_list<JToken> items) : JArray() {
  Reserve(static_cast<int>(items.size()));
  for (const auto& item : items) Add(item);
}

JToken JArray::operator[](int index) const { return JToken::operator[](index); }

JToken JArray::operator[](std::string_view index) const { return JToken::operator[](index); }

void JArray::Set(int index, JToken value) {
  auto& rep = *Rep();
  // Replaces existing elements only: an index equal to the size throws and does not append.
  if (index < 0 || static_cast<std::size_t>(index) >= rep.items.size()) {
    throw JIndexOutOfRangeException(index, static_cast<int>(rep.items.size()),
                                    rep.name.StringView());
  }
  rep.items[index] = NoneToNull(std::move(value));
}

JArray& JArray::Add(JToken value) {
  Rep()->items.push_back(NoneToNull(std::move(value)));
  return *this;
}

void JArray::Insert(int index, JToken value) {
  auto& items = Rep()->items;
  // Here an index equal to the size is allowed and appends.
  if (index < 0 || static_cast<std::size_t>(index) > items.size()) {
    throw JIndexOutOfRangeException(index, static_cast<int>(items.size()),
                                    Rep()->name.StringView());
  }
  items.insert(items.begin() + index, NoneToNull(std::move(value)));
}

// Removes only the first element that equals `value`; later equal ones stay.
bool JArray::Remove(const JToken& value) {
  int index = IndexOf(value);
  if (index < 0) return false;
  RemoveAt(index);
  return true;
}

void JArray::RemoveAt(int index) {
  auto& items = Rep()->items;
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) {
    throw JIndexOutOfRangeException(index, static_cast<int>(items.size()),
                                    Rep()->name.StringView());
  }
  items.erase(items.begin() + index);
}

void JArray::Clear() { Rep()->items.clear(); }

void JArray::Reserve(int count) {
  if (count > 0) Rep()->items.reserve(static_cast<std::size_t>(count));
}

int JArray::IndexOf(const JToken& value) const noexcept {
  const auto& items = Rep()->items;
  auto found = std::find(items.begin(), items.end(), value);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// An empty array gives a default token instead of throwing, and Last does the same.
JToken JArray::First() const noexcept {
  return Rep()->items.empty() ? JToken() : Rep()->items.front();
}
JToken JArray::Last() const noexcept {
  return Rep()->items.empty() ? JToken() : Rep()->items.back();
}

JArray JArray::Copy() const {
  JArray copy;
  const auto& items = Rep()->items;
  copy.Reserve(static_cast<int>(items.size()));
  for (const auto& item : items) copy.Add(item.Copy());
  return copy;
}

// Merges by position: [1,{"a":1}] merged with [5,{"b":2},7] gives [5,{"a":1,"b":2},7]. When this
// array is the longer one, its remaining elements stay as they are.
JArray& JArray::Merge(const JArray& other) {
  if (Rep() == other.Rep()) return *this;
  // Walks a separate list of the elements, as `other` may be nested in this array and change
  // during the merge.
  const std::vector<JToken> items(other.Rep()->items.begin(), other.Rep()->items.end());
  for (std::size_t i = 0; i < items.size(); ++i) {
    auto& mine = Rep()->items;
    if (i < mine.size()) {
      JToken slot = mine[i];
      if (!MergeInto(slot, items[i])) Set(static_cast<int>(i), items[i].Copy());
    } else {
      Add(items[i].Copy());
    }
  }
  return *this;
}

std::optional<JArray> JArray::Parse(std::string_view text) {
  return JToken::Parse(text).GetArray();
}

JArray JArray::OptParse(std::string_view text) {
  return OptParseAs<JArray>(text, std::nullopt).value_or(JArray());
}

std::optional<JArray> JArray::OptParse(std::string_view text, std::optional<JArray> def) {
  return OptParseAs<JArray>(text, std::move(def));
}

}  // namespace Framework
