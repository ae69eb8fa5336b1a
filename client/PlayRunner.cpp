/*
 * Carries out parsed play lines in order, with each outcome reduced to two texts: what was
 * expected and what was found, where an empty found text means the line held. Gestures go straight
 * to the hand, while waits and expectations give Until a small check that it repeats between
 * frames. The observers set up by the constructor fill the sent, received and heard logs as frames
 * run, and the checks use up entries of those logs. A waiting answer is shared between lines: an
 * answer line sets it, and Until or a tap line spends it once a box is shown.
 */
#include "client/PlayRunner.h"

#include <optional>
#include <sstream>

#include "app/Network/Network.h"
#include "app/Sound/SoundManager.h"
#include "engine/Assets/AssetAudit.h"
#include "engine/Input/Hand.h"
#include "engine/Input/HitTest.h"
#include "engine/Input/ObjectPath.h"
#include "engine/Input/TreeDump.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Label.h"
#include "ui/Dialogs/AlertYesNoWnd.h"

using namespace Velmo::Engine;

namespace {

// Escapes quotes and backslashes the way the script parser reads them, so a"b is reported as
// "a\"b". A newline is written as backslash and n to keep the report on one line; the parser does
// not accept that escape.
std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

// Stream formatting drops needless zeros: 10.0 gives "10 s" and 0.5 gives "0.5 s".
std::string Seconds(double s) {
    std::ostringstream out;
    out << s << " s";
    return out.str();
}

// "GameCore.HeroSystem.Protocols.C2M_AddHeroExp" -> "C2M_AddHeroExp".
std::string ShortName(const std::string& fullName) {
    // The plus sign is a cut as well as the dot, so "A.B+C" gives "C". A name with neither comes
    // back whole.
    const std::size_t cut = fullName.find_last_of(".+");
    return cut == std::string::npos ? fullName : fullName.substr(cut + 1);
}

// What the object at the path shows: a label's text, else an input field's.
std::string ShownText(const Scene& scene, const std::string& path, bool& found) {
    // When this stays false the returned text is the reason and not a shown text, so a caller has
    // to look at it before comparing.
    found = false;
    SceneObject& object = ObjectPath::Resolve(scene, path);
    if (const Label* label = object.getComponent<Label>()) {
        found = true;
        return label->text();
    }
    if (const InputField* field = object.getComponent<InputField>()) {
        found = true;
        return field->text();
    }
    return "'" + object.name() + "' has neither a label nor an input field";
}

// The sprite the object at the path shows: an image's, else a sprite renderer's.
std::string ShownSprite(const Scene& scene, const std::string& path, bool& found) {
    found = false;
    SceneObject& object = ObjectPath::Resolve(scene, path);
    if (const Image* image = object.getComponent<Image>()) {
        found = true;
        return image->spriteName();
    }
    if (const SpriteRenderer* renderer = object.getComponent<SpriteRenderer>()) {
        found = true;
        // A renderer without a sprite still counts as found, with an empty name; that keeps "no
        // sprite set" apart from "no component that could show one".
        return renderer->sprite ? renderer->sprite->name() : std::string();
    }
    return "'" + object.name() + "' has neither an image nor a sprite renderer";
}

// Empty when the object is shown: active with every object above it and no group alpha of 0 on
// the way up; else why it is not.
std::string WhyNotShown(const SceneObject& object) {
    if (!object.activeInHierarchy()) return "it is not active";
    // The walk starts at the object itself, so the nearest group at 0 gives the reason. Alphas are
    // not multiplied: groups at 0.5 on two levels still count as shown.
    for (const SceneObject* at = &object; at; at = at->parent())
        if (const CanvasGroup* group = at->getComponent<CanvasGroup>(); group && group->alpha() <= 0.0f)
            return at == &object ? "it is at alpha 0" : "'" + at->name() + "' above it is at alpha 0";
    return std::string();
}

// A window is there for the hand once nothing else covers it whole: a transition mask still going
// out, say, takes every touch until it is gone.
std::string CoveredBy(const SceneObject& window) {
    const std::optional<ScreenRect> rect = HitTest::RectOf(window);
    // A window without a rectangle or area cannot be covered, so it passes as free.
    if (!rect || !rect->hasArea()) return std::string();
    // Only the window's centre is probed: an object that overlaps an edge without reaching the
    // centre does not hold the wait up.
    const SceneObject* over = HitTest::Over(*window.scene(), window, rect->centre());
    if (!over) return std::string();
    const std::optional<ScreenRect> cover = HitTest::RectOf(*over);
    // Two opposite corners inside the cover mean the whole window is inside. For a window from 100
    // to 300 across, a cover from 0 to 400 can count, while one from 0 to 250 leaves part of it
    // free.
    const bool whole = cover && cover->contains(rect->min) && cover->contains(rect->max);
    return whole ? "it is covered by " + HitTest::Describe(*over) : std::string();
}

}  // namespace

// Names and Taken run in parallel, one flag per name. With A, B, A logged, two calls for A mark
// entries 0 and 2 and a third returns false. Entries are marked and not removed, so the name lists
// stay complete.
bool PlayRunner::Traffic::Take(const std::string& name) {
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (Taken[i] || Names[i] != name) continue;
        Taken[i] = true;
        return true;
    }
    return false;
}

// The scene and the stream are held by reference and must outlive the runner. Logging starts here
// and not in Run, so a message that came before a line is reached can still satisfy that line.
PlayRunner::PlayRunner(Scene& scene, std::function<void()> stepFrame, std::ostream& out)
    : m_Scene(scene), m_StepFrame(std::move(stepFrame)), m_Out(out) {
    Network::SetTrafficObserver([this](Network::Traffic traffic, const Network::ProtocolBase& protocol) {
        Traffic& log = traffic == Network::Traffic::Sent ? m_Sent : m_Received;
        // Both vectors grow together in each observer; Take indexes Taken by positions in Names
        // and would read past its end otherwise.
        log.Names.push_back(ShortName(protocol.GetType().FullName));
        log.Taken.push_back(false);
    });
    SoundManager::SetPlayObserver([this](const std::string& clip) {
        m_Heard.Names.push_back(clip);
        m_Heard.Taken.push_back(false);
    });
}

// The observers hold a pointer to this runner, so they are removed before the logs they write to
// are gone.
PlayRunner::~PlayRunner() {
    Network::SetTrafficObserver(nullptr);
    SoundManager::SetPlayObserver(nullptr);
}

// Cheap to call on every pass: it returns at once when no answer waits or no run is under way, and
// leaves the answer waiting when no box is shown.
void PlayRunner::Answer() {
    if (!m_Answer || !m_Hand) return;
    AlertYesNoWnd* box = nullptr;
    for (std::size_t i = 0; i < m_Scene.rootCount() && !box; ++i)
        box = m_Scene.root(i).getComponentInChildren<AlertYesNoWnd>(false);
    if (!box || !box->sceneObject().activeInHierarchy()) return;
    const bool yes = m_Answer->Yes;
    // The choice is copied out above because the pointer is dropped here. Dropping it before the
    // tap means an answer is spent once, even if the tap throws.
    m_Answer = nullptr;
    m_Hand->tap(ObjectPath::Below(box->sceneObject(), yes ? "Panel/YesBtn" : "Panel/NoBtn"));
}

// The check runs before the bound is tested, so it gets at least one try, even with a bound of 0,
// and one last try after the final step. With a start at 5.0 and a bound of 2, the first failing
// check at 7.0 or later ends the wait. The step function has to move the scene's unscaled clock
// on, since the bound is measured by it.
std::string PlayRunner::Until(const std::function<std::string()>& check, double bound) {
    const double start = m_Scene.time().unscaledTime;
    while (true) {
        // Done ahead of each check, so a box that opens while the script waits for something else
        // is answered and cannot block that wait.
        Answer();
        std::string wrong = check();
        if (wrong.empty() || m_Scene.time().unscaledTime - start >= bound) return wrong;
        m_StepFrame();
    }
}

// The window list is read from the scene as it stands, so this has to be called before another
// frame is stepped.
void PlayRunner::Fail(const PlayScript& script, const PlayLine& line, const std::string& expected,
                      const std::string& found) {
    m_Out << "Play script failed: " << script.File << ":" << line.Number << "\n"
          << "  " << line.Number << " | " << line.Source << "\n"
          << "  expected: " << expected << "\n"
          << "  found:    " << found << "\n"
          << "Open windows:\n"
          << TreeDump::Windows(m_Scene) << std::flush;
}

// Clears the answer and restart point of an earlier run but keeps the traffic logs. The waiting
// answer points into script.Lines, so the script must stay unchanged until Run returns.
bool PlayRunner::Run(const PlayScript& script, std::size_t from) {
    Hand hand(m_Scene, m_StepFrame);
    // The hand lives only as long as this call, so each way out sets m_Hand back to null.
    m_Hand = &hand;
    m_Answer = nullptr;
    m_RestartFrom.reset();
    using K = PlayLine::Kind;
    for (std::size_t index = from; index < script.Lines.size(); ++index) {
        const PlayLine& line = script.Lines[index];
        if (line.What == K::Restart) {
            // A restart at index 4 gives 5, the line after it. Leaving the loop here still leads
            // to the waiting answer check and the asset audit, so a caller has to look at Run's
            // result before it uses the restart point.
            m_RestartFrom = index + 1;
            break;
        }
        // A bound written on the line wins; without one, waits get 10 seconds and expectations 2.
        const double waitBound = line.Bound.value_or(DefaultWaitBound);
        const double expectBound = line.Bound.value_or(DefaultExpectBound);
        // Set by a case before it acts, so that the text is ready for the report if the gesture
        // throws.
        std::string expected;
        std::string found;
        try {
            switch (line.What) {
            case K::Tap:
                expected = "a tap on " + line.Path;
                // A tap does not go through Until, so a box that is already up gets its answer
                // here first.
                Answer();
                hand.tap(line.Path, {static_cast<float>(line.OffsetX), static_cast<float>(line.OffsetY)});
                break;
            case K::Hold:
                expected = "a press of " + Seconds(line.Value) + " on " + line.Path;
                hand.hold(line.Path, line.Value);
                break;
            case K::Drag:
                expected = "a drag from " + line.Path + " to " + line.Target;
                hand.drag(line.Path, line.Target);
                break;
            case K::Pinch:
                expected = "a pinch on " + line.Path;
                hand.pinch(line.Path, static_cast<float>(line.Value));
                break;
            case K::Type:
                expected = "typing into " + line.Path;
                hand.type(line.Path, line.Text);
                break;
            case K::Clear:
                expected = "clearing " + line.Path;
                hand.clear(line.Path);
                break;
            case K::Answer:
                expected = std::string("a yes/no box to answer ") + (line.Yes ? "yes" : "no");
                // Only one answer can wait at a time; a second one fails on its own line and names
                // the line of the first.
                if (m_Answer)
                    found = "the answer of line " + std::to_string(m_Answer->Number) + " is still waiting for a box";
                m_Answer = &line;
                // A box that is already open is answered right away; otherwise the answer stays
                // for later lines.
                Answer();
                break;
            case K::Back: hand.back(); break;
            case K::Restart: break;
            case K::Dump: m_Out << TreeDump::Windows(m_Scene, line.Rects) << std::flush; break;
            // The check never passes, so Until steps frames for the full time, and its result is
            // dropped because running out of time is the aim. A wait of 0 steps no frame.
            case K::Wait: Until([] { return std::string("waiting"); }, line.Value); break;
            case K::WaitWindow:
                expected = "the window " + line.Path + " open within " + Seconds(waitBound);
                found = Until(
                    [&] {
                        const SceneObject* w = ObjectPath::FindWindow(m_Scene, line.Path);
                        if (!w) return std::string("it is not open");
                        if (!w->activeInHierarchy()) return std::string("it is there but not shown");
                        // Being open and active is not enough: the wait goes on until the window
                        // is no longer covered whole.
                        return CoveredBy(*w);
                    },
                    waitBound);
                break;
            case K::WaitClosed:
                expected = "the window " + line.Path + " closed within " + Seconds(waitBound);
                found = Until(
                    [&] {
                        const SceneObject* w = ObjectPath::FindWindow(m_Scene, line.Path);
                        // A window that is missing and one that is merely inactive both count as
                        // closed.
                        return w && w->activeInHierarchy() ? std::string("it is still open") : std::string();
                    },
                    waitBound);
                break;
            case K::WaitReply:
                expected = line.Path + " received within " + Seconds(waitBound);
                // Until stops at the first success, so the line uses up one entry. A reply logged
                // before this line, and not yet taken, satisfies it without a frame being stepped.
                found = Until([&] { return m_Received.Take(line.Path) ? std::string() : std::string("not received"); },
                              waitBound);
                break;
            case K::ExpectSent:
                expected = line.Path + " sent within " + Seconds(expectBound);
                found =
                    Until([&] { return m_Sent.Take(line.Path) ? std::string() : std::string("not sent"); }, expectBound);
                break;
            case K::ExpectShown:
            case K::ExpectHidden: {
                const bool shown = line.What == K::ExpectShown;
                expected = line.Path + (shown ? " shown" : " hidden") + " within " + Seconds(expectBound);
                found = Until(
                    [&] {
                        // Caught inside the check, a path that does not resolve yet is one more
                        // reason to try again; caught by the outer handler, it would end the line
                        // at once.
                        try {
                            const std::string why = WhyNotShown(ObjectPath::Resolve(m_Scene, line.Path));
                            if (shown) return why;
                            // The hidden form needs the object to exist: a path that does not
                            // resolve gives an error text above and so does not pass as hidden.
                            return why.empty() ? std::string("it is shown") : std::string();
                        } catch (const ObjectPathError& e) {
                            return std::string(e.what());
                        }
                    },
                    expectBound);
                break;
            }
            case K::ExpectCount: {
                // Splits at the last slash: "Bag/Grid/Cell" counts the children of "Bag/Grid" that
                // match "Cell". The parent has to resolve even when the wanted count is 0.
                const std::size_t slash = line.Path.rfind('/');
                const std::string parent = slash == std::string::npos ? std::string() : line.Path.substr(0, slash);
                const std::string part = line.Path.substr(slash == std::string::npos ? 0 : slash + 1);
                // The parser lets only whole numbers through, so the cast loses nothing.
                const int wanted = static_cast<int>(line.Value);
                expected = std::to_string(wanted) + " shown " + line.Path + " within " + Seconds(expectBound);
                found = Until(
                    [&] {
                        if (parent.empty()) return std::string("the path names no parent");
                        try {
                            const SceneObject& above = ObjectPath::Resolve(m_Scene, parent);
                            int count = 0;
                            // Looks at direct children only; a match deeper down is not counted.
                            for (std::size_t i = 0; i < above.childCount(); ++i) {
                                const SceneObject& child = above.child(i);
                                if (ObjectPath::Matches(child, part) && WhyNotShown(child).empty()) ++count;
                            }
                            return count == wanted ? std::string() : std::to_string(count) + " shown";
                        } catch (const ObjectPathError& e) {
                            return std::string(e.what());
                        }
                    },
                    expectBound);
                break;
            }
            case K::ExpectHeard:
                expected = "the sound " + line.Path + " played within " + Seconds(expectBound);
                found = Until([&] { return m_Heard.Take(line.Path) ? std::string() : std::string("not heard"); },
                              expectBound);
                break;
            case K::ExpectInteractable:
            case K::ExpectUninteractable: {
                const bool wanted = line.What == K::ExpectInteractable;
                expected =
                    line.Path + (wanted ? " interactable" : " not interactable") + " within " + Seconds(expectBound);
                found = Until(
                    [&] {
                        try {
                            const SceneObject& object = ObjectPath::Resolve(m_Scene, line.Path);
                            const Button* button = object.getComponent<Button>();
                            // A missing button fails both forms, so "not interactable" cannot pass
                            // on an object that has no button.
                            if (!button) return "'" + object.name() + "' has no button";
                            if (button->interactable() == wanted) return std::string();
                            return std::string(wanted ? "it is not interactable" : "it is interactable");
                        } catch (const ObjectPathError& e) {
                            return std::string(e.what());
                        }
                    },
                    expectBound);
                break;
            }
            case K::ExpectSprite:
                expected = "the sprite " + Quote(line.Text) + " at " + line.Path;
                found = Until(
                    [&] {
                        try {
                            bool shown = false;
                            const std::string sprite = ShownSprite(m_Scene, line.Path, shown);
                            // Without a fitting component the text is already the reason, so it
                            // goes out unquoted, unlike a sprite name.
                            if (!shown) return sprite;
                            if (sprite == line.Text) return std::string();
                            return sprite.empty() ? std::string("no sprite") : Quote(sprite);
                        } catch (const ObjectPathError& e) {
                            return std::string(e.what());
                        }
                    },
                    expectBound);
                break;
            case K::ExpectText:
                expected = Quote(line.Text) + " at " + line.Path;
                found = Until(
                    [&] {
                        try {
                            bool shown = false;
                            const std::string text = ShownText(m_Scene, line.Path, shown);
                            // The reason is returned before the comparison, so it can never be
                            // taken for a matching text.
                            if (!shown) return text;
                            return text == line.Text ? std::string() : Quote(text);
                        } catch (const ObjectPathError& e) {
                            return std::string(e.what());
                        }
                    },
                    expectBound);
                break;
            }
        } catch (const std::exception& e) {
            // Gestures report trouble this way, and so does any exception a check does not catch
            // itself; none of these is tried again.
            found = e.what();
        }
        if (!found.empty()) {
            // These kinds build no expected text of their own, so the script line stands in for
            // it.
            if (line.What == K::Back || line.What == K::Dump || line.What == K::Wait) expected = line.Source;
            Fail(script, line, expected, found);
            m_Hand = nullptr;
            return false;
        }
    }
    m_Hand = nullptr;
    // Reached at a restart as well as at the end, so an answer cannot be carried over into the
    // next client.
    if (m_Answer) {
        Fail(script, *m_Answer, std::string("a yes/no box to answer ") + (m_Answer->Yes ? "yes" : "no"),
             "no yes/no box opened before the script ended");
        return false;
    }
    return AuditHeld(script);
}

// Run gets here only when its lines held and no answer waits, so a failed line is reported by
// itself, without the gaps. The report names no script line, since the gaps are gathered for the
// run as a whole.
bool PlayRunner::AuditHeld(const PlayScript& script) {
    // Every process of a script answers for its own gaps: the one that ends on a restart too, since
    // the client it starts knows nothing of them.
    const std::vector<std::string> gaps = AssetAudit::Reports();
    if (gaps.empty()) return true;
    m_Out << "Play script failed: " << script.File << "\n  registered assets left out what their code read:\n";
    for (const std::string& gap : gaps) m_Out << "    " << gap << "\n";
    m_Out << std::flush;
    return false;
}
