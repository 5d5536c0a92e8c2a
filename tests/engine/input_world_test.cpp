/*
 * Checks that the pointer's world position is worked out from the camera tagged MainCamera, using
 * its position, its orthographic size and the screen size.
 */
#include "engine/components/camera.h"
#include "engine_fixture.h"

using namespace pv;

using pvtest::EngineFixture;

TEST_F(EngineFixture, PointerWorldPositionComesFromTheMainCamera) {
  loadScene("cam", [](Scene& s) {
    auto& o = s.createObject("Main Camera");
    o.setTag("MainCamera");
    o.setPosition({2, 1});
    o.addComponent<Camera>().orthographicSize = 9.6f;
  });
  engine->setScreenSize({1080, 1920});
  engine->input().pointerDown({540, 960});  // the centre of the screen
  frames(1);
  EXPECT_NEAR(engine->input().pointerWorld().x, 2.f, 1e-4f);
  EXPECT_NEAR(engine->input().pointerWorld().y, 1.f, 1e-4f);
  // 1920 pixels cover 19.2 units, so 100 pixels are one unit: 2 + 5.4 = 7.4 and 1 + 9.6 = 10.6.
  engine->input().pointerMove({1080, 0});  // top-right corner: 5.4 right, 9.6 up
  frames(1);
  EXPECT_NEAR(engine->input().pointerWorld().x, 7.4f, 1e-3f);
  EXPECT_NEAR(engine->input().pointerWorld().y, 10.6f, 1e-3f);
}
