#include "tests/client/Fixture.h"
#include "tests/engine/support/Recorder.h"
#include "tests/platform/HostFixture.h"
#include "platform/native/RecordingHost.h"
