/*
 * Checks what a scene load destroys, what survives it and when it takes place. Two small scenes
 * are registered under names with build functions, and the tests load them by name, outside a
 * frame or from within an Update. Handles tell whether an object outlived the load, since a raw
 * pointer could not be asked after its object is gone.
 */
#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/support/Recorder.h"
#include "tests/engine/support/ErrorLines.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// Shared by all tests in the process, so a test that reads it has to reset it first.
int gBuilds = 0;

const Engine::SceneRegistrar kTestScene("TestSceneA", [] {
  ++gBuilds;
  Engine::GameObject::Create("SceneObject");
});
const Engine::SceneRegistrar kTestSceneB("TestSceneB", [] { Engine::GameObject::Create("B"); });

struct Scenes : ::testing::Test {
  EngineTest::Journal journal;
  Engine::Runtime runtime;
};

}  // namespace

TEST_F(Scenes, LoadingDestroysSceneObjectsButKeepsDontDestroyOnLoad) {
  ASSERT_TRUE(Engine::SceneManager::LoadScene("TestSceneA"));
  auto* kept = Engine::GameObject::Create("Client");
  auto* keptChild = Engine::GameObject::Create("Child", kept);
  // Marking the child has to save the root too, otherwise the load would destroy the parent and
  // the child along with it.
  Engine::GameObject::DontDestroyOnLoad(keptChild);  // marks its root
  auto* doomed = Engine::GameObject::Create("Screen");
  doomed->AddComponent<EngineTest::Recorder>(journal, "screen");
  Engine::Handle<Engine::GameObject> keptHandle(kept);
  Engine::Handle<Engine::GameObject> doomedHandle(doomed);
  // Created by the scene's build function rather than by the test, so it has to be looked up
  // before the next load removes it.
  Engine::Handle<Engine::GameObject> firstSceneObject(Engine::GameObject::FindInScene("SceneObject"));

  runtime.Step(kFrame);
  ASSERT_TRUE(Engine::SceneManager::LoadScene("TestSceneB"));  // outside a frame: at once
  EXPECT_TRUE(keptHandle);
  EXPECT_TRUE(kept->IsDontDestroyOnLoad());
  EXPECT_FALSE(doomedHandle);
  EXPECT_FALSE(firstSceneObject);
  EXPECT_EQ(journal.back(), "screen.OnDestroy");
  EXPECT_NE(Engine::GameObject::FindInScene("B"), nullptr);
  EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "TestSceneB");
}

TEST_F(Scenes, LoadInsideAFrameHappensAtItsEndAndASceneCanBeReloaded) {
  struct Reloader : Engine::Component {
    void Update() override {
      Engine::SceneManager::LoadScene("TestSceneA");
      // Inside a frame the request is only noted, so the reloader is not destroyed while its own
      // Update is running.
      EXPECT_TRUE(Engine::SceneManager::IsLoadPending());
    }
  };
  gBuilds = 0;
  Engine::SceneManager::LoadScene("TestSceneA");
  auto* reloader = Engine::GameObject::Create("Reloader");
  reloader->AddComponent<Reloader>();
  Engine::Handle<Engine::GameObject> handle(reloader);
  runtime.Step(kFrame);
  EXPECT_FALSE(handle);  // the reload destroyed it at the end of the frame
  // One build from the direct load and one from the reload at the end of the frame. The reload
  // also removes the reloader, so no third load is requested.
  EXPECT_EQ(gBuilds, 2);
  EXPECT_EQ(Engine::SceneManager::LoadCount(), 2);
  EXPECT_FALSE(Engine::SceneManager::IsLoadPending());
}

TEST_F(Scenes, UnknownSceneIsRefusedAndHigherPriorityRegistrationWins) {
  ::Testing::ExpectErrorLines({"no scene named 'NoSuchScene'"});
  Engine::Log::Capture capture;
  EXPECT_FALSE(Engine::SceneManager::LoadScene("NoSuchScene"));
  EXPECT_TRUE(capture.Contains("no scene named 'NoSuchScene'"));

  std::string built;
  Engine::SceneRegistry::Register("Prio", [&] { built = "real"; }, 0);
  // Refused because the name is already held at a higher priority. The false return is the only
  // sign, and the first build function stays in place, as the load below shows.
  EXPECT_FALSE(Engine::SceneRegistry::Register("Prio", [&] { built = "placeholder"; },
                                               Engine::SceneRegistry::kPlaceholderPriority));
  Engine::SceneManager::LoadScene("Prio");
  EXPECT_EQ(built, "real");
}
