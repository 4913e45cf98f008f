/*
 * Checks which colliders a point query returns and in what order. Each test builds its own Engine,
 * places objects with circle or box colliders through the helpers, and asks
 * Physics2D::OverlapPointAll about points in world space. The expected hits depend on the
 * hierarchy, on enabled and active state, and on the combined position, rotation and scale of an
 * object and its parents. No frame is run, so the queries must see changes as soon as they are
 * made.
 */
#include "engine/physics2d/Physics2D.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"

using namespace engine;

namespace {

// Gives one name per collider, not per object, and keeps the order of the query, so an object with
// two hit colliders appears twice.
std::vector<std::string> HitNames(const Engine& engine, Vector2 point) {
    std::vector<std::string> names;
    for (Collider2D* hit : Physics2D::OverlapPointAll(engine, point)) names.push_back(hit->gameObject().name);
    return names;
}

CircleCollider2D& AddCircle(GameObject& object, float radius, Vector2 offset = {}) {
    auto& circle = object.AddComponent<CircleCollider2D>();
    circle.radius = radius;
    circle.offset = offset;
    return circle;
}

BoxCollider2D& AddBox(GameObject& object, Vector2 size, Vector2 offset = {}) {
    auto& box = object.AddComponent<BoxCollider2D>();
    box.size = size;
    box.offset = offset;
    return box;
}

TEST(Physics2D, OverlapsComeInHierarchyOrderWithKeptObjectsLast) {
    Engine engine;
    GameObject& kept = engine.CreateObject("Kept");
    AddCircle(kept, 1);
    // Kept was created first, yet it has to move behind the objects of the scene in the results.
    engine.DontDestroyOnLoad(kept);
    GameObject& area = engine.CreateObject("Area");
    area.tag = "Top";
    AddBox(area, {10, 10});
    GameObject& spot = area.CreateChild("Spot");
    spot.tag = "Top";
    AddCircle(spot, 1);
    GameObject& mark = engine.CreateObject("Mark");
    AddBox(mark, {1, 1});
    AddCircle(mark, 1);
    // Created after Mark but expected before it: the order is depth first through the hierarchy,
    // not order of creation. The circle keeps its default radius and offset, which must cover the
    // origin.
    spot.CreateChild("SpotChild").AddComponent<CircleCollider2D>();
    engine.CreateObject("Far").transform().SetLocalPosition({50, 50});
    AddCircle(*engine.Find("Far"), 1);

    EXPECT_EQ(HitNames(engine, {0, 0}),
              (std::vector<std::string>{"Area", "Spot", "SpotChild", "Mark", "Mark", "Kept"}));
    auto hits = Physics2D::OverlapPointAll(engine, {0, 0});
    // Both hits on Mark carry the same name, so only the types show that its colliders come in the
    // order they were added, box then circle.
    EXPECT_NE(dynamic_cast<BoxCollider2D*>(hits[3]), nullptr);
    EXPECT_NE(dynamic_cast<CircleCollider2D*>(hits[4]), nullptr);
    EXPECT_EQ(hits[1]->gameObject().tag, "Top");
}

TEST(Physics2D, DisabledCollidersInactiveAndDestroyedObjectsAreNotHit) {
    Engine engine;
    GameObject& off = engine.CreateObject("Off");
    AddCircle(off, 1).SetEnabled(false);
    GameObject& parent = engine.CreateObject("Hidden");
    AddCircle(parent.CreateChild("Child"), 1);
    // Only the parent is switched off; the child's own collider stays enabled and must still be
    // missed.
    parent.SetActive(false);
    GameObject& doomed = engine.CreateObject("Doomed");
    AddCircle(doomed, 1);
    // The query follows without a frame in between, so a destroyed object must drop out at once.
    engine.Destroy(doomed);
    GameObject& live = engine.CreateObject("Live");
    AddCircle(live, 1);
    EXPECT_EQ(HitNames(engine, {0, 0}), (std::vector<std::string>{"Live"}));
}

TEST(Physics2D, CircleFollowsWorldPositionAndScaleOfItsParents) {
    Engine engine;
    GameObject& zoom = engine.CreateObject("Zoom");
    zoom.transform().SetLocalPosition({10, 0});
    zoom.transform().SetLocalScale({2, 3, 1});
    GameObject& spot = zoom.CreateChild("Spot");
    spot.transform().SetLocalPosition({1, 0});
    AddCircle(spot, 0.5f, {0.5f, 0});
    // Centre: 10 + 2 * (1 + 0.5) = 13; radius 0.5 * max(2, 3) = 1.5.
    struct Case {
        Vector2 point;
        bool hit;
    };
    // The points lie 0.05 either side of the edge: along x it is at 13 + 1.5 = 14.5. With the x
    // scale alone the radius would be 1, and 14.45 would miss.
    const Case cases[] = {{{13, 0}, true},     {{14.45f, 0}, true},  {{14.55f, 0}, false},
                          {{13, 1.45f}, true}, {{13, 1.55f}, false}, {{11.4f, 0}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(!Physics2D::OverlapPointAll(engine, c.point).empty(), c.hit)
            << c.point.x << ", " << c.point.y;
    }
}

TEST(Physics2D, BoxTurnsAndStretchesWithItsObject) {
    Engine engine;
    GameObject& parent = engine.CreateObject("Parent");
    parent.transform().SetLocalScale({2, 2, 1});
    GameObject& box = parent.CreateChild("Box");
    // Sets only the z angle and passes the current x and y angles back unchanged.
    box.transform().SetLocalEulerAngles(
        {box.transform().localEulerAngles().x, box.transform().localEulerAngles().y, 90});
    AddBox(box, {4, 1}, {1, 0});
    // Local x runs along world y after the quarter turn: the box spans world x in (-1, 1) and
    // world y in (-2, 6).
    struct Case {
        Vector2 point;
        bool hit;
    };
    // The last point, (4, 0), would be inside if the rotation were ignored, since the box would
    // then span x from -2 to 6.
    const Case cases[] = {{{0, 2}, true},    {{0, 5.9f}, true},  {{0, 6.1f}, false},
                          {{0.9f, 0}, true}, {{1.1f, 0}, false}, {{4, 0}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(!Physics2D::OverlapPointAll(engine, c.point).empty(), c.hit)
            << c.point.x << ", " << c.point.y;
    }
    // A zero x scale flattens the box onto a line through the origin. The query must then report
    // no hit, even for a point on that line which was inside before.
    box.transform().SetLocalScale({0, 1, 1});
    EXPECT_TRUE(Physics2D::OverlapPointAll(engine, {0, 0}).empty());
}

TEST(Physics2D, AdjacentBoxesNeverBothClaimTheirSharedEdge) {
    Engine engine;
    AddBox(engine.CreateObject("Left"), {2, 2}, {-1, 0});
    AddBox(engine.CreateObject("Right"), {2, 2}, {1, 0});
    // Left spans x from -2 to 0 and Right from 0 to 2. At x = 0 only Right answers, so a box owns
    // its lower x edge but not its upper one.
    EXPECT_EQ(HitNames(engine, {0, 0.5f}), (std::vector<std::string>{"Right"}));
}

}  // namespace
