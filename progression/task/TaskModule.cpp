#include "progression/task/TaskModule.h"

namespace GameClient {

void TaskModule::Init(Framework::JsonLiteDB&, const Framework::JObject& json,
                      std::function<void()> cb) {
  KeepSave(json);
  EventOnWatchedVideo.Register(EventListener::Bind(this, &TaskModule::OnWatchedVideo));
  if (cb) cb();
}

void TaskModule::Destroy() {
  EventOnWatchedVideo.Remove(EventListener::Bind(this, &TaskModule::OnWatchedVideo));
}

void TaskModule::OnWatchedVideo(ClientEvent&, const EventArgs&) { WatchVideoTimes += 1; }

}  // namespace GameClient
