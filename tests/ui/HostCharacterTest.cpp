// The host character: the bubble and name frame sized to their text, the bubble shown only with a
// line to say, and the pictures shown as each load ends, a missing one left hidden.
#include <gtest/gtest.h>

#include "engine/Assets/AssetCatalogue.h"
#include "tests/engine/LiveTree.h"
#include "tests/ui/TestUIHost.h"
#include "ui/Widgets/HostCharacter.h"

namespace Velmo::Testing {
namespace {

using Engine::SceneObject;

// The text and the name frame are both children of the bubble, so hiding that one object hides
// everything the host says.
constexpr HostCharacterLayout Layout{.Body = "Pic/Body",
                                     .Face = "Pic/Face",
                                     .Bubble = "Bubble",
                                     .BubbleBg = "Bubble/Bg",
                                     .Talk = "Bubble/Bg/Talk",
                                     .NameFrame = "Bubble/Frame",
                                     .Name = "Bubble/Frame/Name"};

class HostCharacterTest : public KitTest {
protected:
    // Members are initialised in the order they are declared, so m_Root has to stay declared
    // before m_Character, which is built on it.
    HostCharacterTest() : m_Root(m_Scene.createObject("Wnd")), m_Character(BuildHostCharacter(m_Root, Layout)) {
        m_Character.Talk->fontSize = 20;  // a line 20 high, an ASCII letter 10 wide
        m_Character.Name->fontSize = 20;
        // Each load gets a request that stays pending until the test completes it. Paths and
        // requests grow together, so m_Requests[0] belongs to m_Paths[0].
        m_Host.Loader = [this](std::string_view path) {
            m_Paths.emplace_back(path);
            m_Requests.push_back(std::make_shared<Engine::AssetRequest>());
            return m_Requests.back();
        };
    }

    SceneObject& m_Root;
    HostCharacter& m_Character;
    std::vector<std::string> m_Paths;
    std::vector<std::shared_ptr<Engine::AssetRequest>> m_Requests;
};

TEST_F(HostCharacterTest, TheBubbleAndTheNameFrameFitTheirText) {
    EXPECT_FALSE(ObjectAt(m_Root, "Bubble").activeSelf()) << "nothing said yet";
    // The room is 176 - 100 = 76 in height and 148 - 110 = 38 in width. The height is not simply
    // the larger of 153 and text plus room: four lines would give 80 + 76 = 156, yet 153 is
    // expected.
    const struct {
        std::string name, text;
        float bubbleHeight, frameWidth;
    } cases[] = {
        {"Mira", "Hello", 153.0f, 138.0f},             // one line, a short name
        {"Mira", "1\n2\n3\n4", 153.0f, 138.0f},        // 80 high still takes the least
        {"Mira", "1\n2\n3\n4\n5", 176.0f, 138.0f},     // 100 high grows by the room
        {std::string(10, 'n'), "Hi", 153.0f, 138.0f},  // 100 wide: still short
        {std::string(11, 'n'), "Hi", 153.0f, 148.0f},  // 110 wide grows by the room
    };
    // All cases run on the same character, so they also check shrinking: the fourth case must
    // bring the bubble from 176 back to 153.
    for (const auto& c : cases) {
        m_Character.Say(c.name, c.text);
        EXPECT_TRUE(ObjectAt(m_Root, "Bubble").activeSelf()) << c.text;
        EXPECT_EQ(LabelAt(m_Root, "Bubble/Frame/Name"), c.name);
        EXPECT_EQ(LabelAt(m_Root, "Bubble/Bg/Talk"), c.text);
        // The bubble's width and the frame's height are fixed; only the other side of each follows
        // the text.
        EXPECT_FLOAT_EQ(ObjectAt(m_Root, "Bubble/Bg").transform().size().x, 398.0f);
        EXPECT_FLOAT_EQ(ObjectAt(m_Root, "Bubble/Bg").transform().size().y, c.bubbleHeight) << c.text;
        EXPECT_FLOAT_EQ(ObjectAt(m_Root, "Bubble/Frame").transform().size().x, c.frameWidth) << c.name;
        EXPECT_FLOAT_EQ(ObjectAt(m_Root, "Bubble/Frame").transform().size().y, 40.0f);
    }
    // The bubble is still shown from the last case, so this call has to hide it, not merely leave
    // it hidden.
    m_Character.Say("Mira", "");
    EXPECT_FALSE(ObjectAt(m_Root, "Bubble").activeSelf()) << "nothing to say, no empty bubble";
}

TEST_F(HostCharacterTest, FramesArePicturesOnlyWhereTheLayoutSaysSo) {
    EXPECT_EQ(ObjectAt(m_Root, "Bubble/Bg").getComponent<Engine::Image>(), nullptr);
    // A second root keeps the two characters apart, since both layouts use the same paths.
    SceneObject& other = m_Scene.createObject("Other");
    HostCharacterLayout pictured = Layout;
    pictured.PicturedFrames = true;
    BuildHostCharacter(other, pictured);
    EXPECT_NE(ObjectAt(other, "Bubble/Bg").getComponent<Engine::Image>(), nullptr);
    EXPECT_NE(ObjectAt(other, "Bubble/Frame").getComponent<Engine::Image>(), nullptr);
}

TEST_F(HostCharacterTest, EachPictureShowsOnceItCameAndAMissingOneStaysHidden) {
    std::vector<std::string> loaded;
    m_Character.Body->sceneObject().setActive(true);  // shown from an earlier host
    Engine::RoutineHandle handle = m_Character.startRoutine(m_Character.LoadPictures(
        "HeroPic/7/7.png", "HeroPic/7/01.png",
        [&loaded](const std::string& path, const std::shared_ptr<Engine::Sprite>&) { loaded.push_back(path); }));
    // No frame has passed yet: starting the routine already runs it up to its first wait, and both
    // requests must be out by then.
    EXPECT_EQ(m_Paths, (std::vector<std::string>{"HeroPic/7/7.png", "HeroPic/7/01.png"})) << "both load at once";
    // The body was switched on above, so the load itself hides the old picture; otherwise the
    // earlier host would be seen until the new one came.
    EXPECT_FALSE(ObjectAt(m_Root, "Pic/Body").activeSelf());
    EXPECT_FALSE(ObjectAt(m_Root, "Pic/Face").activeSelf());

    m_Requests[0]->complete(std::make_shared<Engine::Sprite>("7", Engine::Vector2(300.0f, 500.0f)));
    // Completing a request only marks it done. The routine notices on its next turn, hence a frame
    // after each completion.
    m_Clock.frames(1);
    EXPECT_TRUE(ObjectAt(m_Root, "Pic/Body").activeSelf()) << "the body does not wait for the face";
    // The object takes the height of the sprite it was given, 500.
    EXPECT_EQ(ObjectAt(m_Root, "Pic/Body").transform().size().y, 500.0f);
    EXPECT_EQ(m_Character.Body->spriteName(), "7");
    EXPECT_FALSE(ObjectAt(m_Root, "Pic/Face").activeSelf());

    // A null sprite stands for a load that failed. The routine still has to end, with the face
    // hidden and no callback for its path.
    m_Requests[1]->complete(nullptr);
    m_Clock.frames(1);
    EXPECT_FALSE(handle.isRunning());
    EXPECT_FALSE(ObjectAt(m_Root, "Pic/Face").activeSelf());
    EXPECT_EQ(loaded, std::vector<std::string>{"HeroPic/7/7.png"}) << "only what came is handed back for release";
}

TEST_F(HostCharacterTest, AHostGoneDuringTheLoadEndsItsLoad) {
    // The screen runs the load; the host's parts may go first.
    int loaded = 0;
    // Started on the escape stack's object, not on the character: a routine owned by the character
    // would not test what happens when the load outlives the host.
    Engine::RoutineHandle handle = Stack().startRoutine(
        m_Character.LoadPictures("HeroPic/7/7.png", "HeroPic/7/01.png",
                                 [&loaded](const std::string&, const std::shared_ptr<Engine::Sprite>&) { ++loaded; }));
    // From here on m_Root and m_Character must not be touched; the checks below use only the
    // handle, the counter and the test host.
    Engine::destroy(&m_Root);
    m_Clock.frames(1);
    m_Requests[0]->complete(std::make_shared<Engine::Sprite>("7"));
    m_Requests[1]->complete(std::make_shared<Engine::Sprite>("01"));
    m_Clock.frames(1);
    EXPECT_FALSE(handle.isRunning());
    // The callback is how a caller learns what it has to release later. It is never called here,
    // so the load must release both paths itself.
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(m_Host.Released, (std::vector<std::string>{"HeroPic/7/7.png", "HeroPic/7/01.png"}))
        << "nothing keeps the pictures: both loads give their reference back";
}

}  // namespace
}  // namespace Velmo::Testing
