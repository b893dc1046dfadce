#pragma once
// Test helper: a component that writes every life-cycle hook it receives into a shared journal
// as "<tag>.<Hook>", so tests can compare the order of calls across objects.

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace EngineTest {

using Journal = std::vector<std::string>;

class Recorder : public Engine::Component {
 public:
  Recorder(Journal& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }

 private:
  void Note(const char* hook) { journal_.push_back(tag_ + "." + hook); }
  Journal& journal_;
  std::string tag_;
};

}  // namespace EngineTest
