#pragma once
// A pool of premade display objects of one template. Extract gives the first free object (or
// makes a new one, hidden); Recycle hides an object and takes it back (twice is harmless).
// The objects belong to the scene tree under `partner`; the pool only lists the free ones.

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"

namespace Game {

template <typename T>
class BlockPool {
 public:
  // Makes one object of the template under the partner and returns its T component.
  using Template = std::function<T*(Engine::GameObject* partner)>;

  BlockPool() = default;
  BlockPool(Engine::GameObject* partner, Template make, int max) : partner_(partner), make_(std::move(make)) {
    for (int i = 0; i < max; ++i)
      if (T* t = Make()) blocks_.push_back(t);
  }

  T* Extract() {
    if (blocks_.empty()) return Make();
    T* t = blocks_.front();
    blocks_.erase(blocks_.begin());
    return t;
  }

  void Recycle(T* t) {
    if (!t || std::find(blocks_.begin(), blocks_.end(), t) != blocks_.end()) return;
    t->gameObject()->SetActive(false);
    blocks_.push_back(t);
  }

  size_t FreeCount() const { return blocks_.size(); }
  size_t Created() const { return created_; }

 private:
  T* Make() {
    if (!make_) return nullptr;
    T* t = make_(partner_);
    if (!t) return nullptr;
    ++created_;
    t->gameObject()->SetActive(false);
    return t;
  }

  Engine::GameObject* partner_ = nullptr;
  Template make_;
  std::vector<T*> blocks_;  // free objects (not owned)
  size_t created_ = 0;
};

}  // namespace Game
