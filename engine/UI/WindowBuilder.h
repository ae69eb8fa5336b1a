// Writes an interface asset as one table of widgets. Each line creates an object at a path below
// the asset's root (missing parents are created), adds its widget, stores the widget in a field of
// the window component and binds button actions to the window's methods. Every field it stores is
// recorded on the component that holds it, so that each copy of the asset points that field at
// its own widget; the window lists no fields for copying:
//
//     void BuildHelpWnd(SceneObject& root) {
//         WindowBuilder<HelpWnd> b(root);
//         b.label("Panel/Title", &HelpWnd::Title, "Help");
//         b.button("Panel/CloseBtn", &HelpWnd::CloseWnd);
//         b.object("Panel/Page2", &HelpWnd::Page2).setActive(false);
//     }
//     static const AssetRegistration reg("Assets/Bundles/GUI/Guide/HelpWnd.prefab", BuildHelpWnd);
//
// A line that creates makes what its path lacks; a line that reaches a part an earlier line made
// (`part`, a template's binding) names a missing part as an error, so a typo never makes a new
// object silently.
#pragma once

#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/AssetRef.h"
#include "engine/Assets/Sprite.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Label.h"

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Velmo::Engine {

// A builder line reached a part that no earlier line made.
class WindowPathError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The part at `path` below `root` ("" is the root itself); WindowPathError naming the first
// missing part when there is none.
inline SceneObject& PartAt(SceneObject& root, std::string_view path) {
    SceneObject* current = &root;
    std::string_view rest = path;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        SceneObject* next = current->find(part);
        if (!next) {
            const std::string_view under = path.substr(0, path.size() - rest.size());
            // Appended in place: GCC 12 at -O3 misreads a chain of string joins as overlapping copies.
            std::string message = "'";
            message.append(path).append("': no part '").append(part).append("' under '");
            message.append(under.empty() ? std::string_view(root.name()) : under.substr(0, under.size() - 1)).append("'");
            throw WindowPathError(message);
        }
        current = next;
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    return *current;
}

template <class W>
class WindowBuilder {
public:
    // An asset's root, and a part with a builder of its own that nothing has placed yet, covers
    // what it is copied under (a window covers its canvas); a line that sizes it places it.
    explicit WindowBuilder(SceneObject& root) : m_Root(root), m_Window(windowOn(root)) {
        Transform& t = root.transform();
        const bool unplaced = t.rectMode() == Transform::RectMode::Fixed && t.size() == Vector2{};
        if (!root.parent() || unplaced) t.setRectMode(Transform::RectMode::Fill);
    }

    W& window() { return m_Window; }
    SceneObject& root() { return m_Root; }

    // The object at `path` ("" is the root), created with its parents when missing.
    SceneObject& object(std::string_view path, Ref<SceneObject> W::*field = nullptr) {
        SceneObject* current = &m_Root;
        while (!path.empty()) {
            const auto slash = path.find('/');
            const std::string_view part = path.substr(0, slash);
            SceneObject* next = current->find(part);
            if (!next) {
                next = &current->createChild(std::string(part));
                // Parts share their parent's rectangle in tiles unless a line places them.
                next->transform().setRectMode(Transform::RectMode::Tile);
            }
            current = next;
            path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        }
        if (field) bind(field, *current);
        return *current;
    }
    template <class Owner>
    requires std::derived_from<W, Owner> SceneObject& object(std::string_view path, AssetRef<SceneObject> Owner::*field) {
        SceneObject& o = object(path);
        bind(field, o);
        return o;
    }
    // A part whose children are copies the code makes at run time (a list's content): shown
    // while it holds none, it is no part that shows nothing.
    SceneObject& holder(std::string_view path) {
        SceneObject& o = object(path);
        o.setHoldsCopies(true);
        return o;
    }

    // The part an earlier line made at `path`, optionally stored in a window field; a missing
    // part is a WindowPathError.
    SceneObject& part(std::string_view path, Ref<SceneObject> W::*field = nullptr) {
        SceneObject& o = PartAt(m_Root, path);
        if (field) bind(field, o);
        return o;
    }
    template <class Owner>
    requires std::derived_from<W, Owner> SceneObject& part(std::string_view path, AssetRef<SceneObject> Owner::*field) {
        SceneObject& o = PartAt(m_Root, path);
        bind(field, o);
        return o;
    }

    // A template: the part at `path` built by `build`, hidden (copies of it are what show), its
    // component C stored in `field`. The build must put a C on the part.
    template <class C, class Owner, class Build, template <class> class Handle>
    requires std::derived_from<W, Owner> && std::invocable<Build&, SceneObject&> && std::derived_from<Handle<C>, Ref<C>>
        C& bindTemplate(std::string_view path, Build&& build, Handle<C> Owner::*field) {
        SceneObject& o = object(path);
        build(o);
        C* c = o.getComponent<C>();
        if (!c)
            throw WindowPathError("'" + std::string(path) +
                                  "': its build put no component of the bound field's type on it");
        o.setActive(false);
        bind(field, *c);
        return *c;
    }

    // The object at `path` covers its parent's rectangle: a mask, a full-screen touch area.
    SceneObject& fill(std::string_view path) {
        SceneObject& o = object(path);
        o.transform().setRectMode(Transform::RectMode::Fill);
        return o;
    }

    // Any component at `path`, optionally stored in a window field.
    template <class C>
    C& add(std::string_view path, Ref<C> W::*field = nullptr) {
        C& c = object(path).template addComponent<C>();
        if (field) bind(field, c);
        return c;
    }
    template <class C, class Owner>
    requires std::derived_from<W, Owner> C& add(std::string_view path, AssetRef<C> Owner::*field) {
        C& c = object(path).template addComponent<C>();
        bind(field, c);
        return c;
    }

    Label& label(std::string_view path, Ref<Label> W::*field = nullptr, std::string text = {}) {
        Label& l = add<Label>(path, field);
        l.setText(std::move(text));
        return l;
    }
    template <class Owner>
    requires std::derived_from<W, Owner> Label& label(std::string_view path, AssetRef<Label> Owner::*field,
                                                      std::string text = {}) {
        Label& l = label(path, nullptr, std::move(text));
        bind(field, l);
        return l;
    }

    // A sprite registered under `sprite` in the catalogue, else a sprite of that name.
    Image& image(std::string_view path, Ref<Image> W::*field = nullptr, std::string_view sprite = {}) {
        Image& i = add<Image>(path, field);
        if (!sprite.empty()) i.sprite = spriteNamed(sprite);
        return i;
    }
    template <class Owner>
    requires std::derived_from<W, Owner> Image& image(std::string_view path, AssetRef<Image> Owner::*field,
                                                      std::string_view sprite = {}) {
        Image& i = image(path, nullptr, sprite);
        bind(field, i);
        return i;
    }

    // A button with an image as its target; a click runs `action` on the window.
    Button& button(std::string_view path, void (W::*action)(), Ref<Button> W::*field = nullptr) {
        SceneObject& o = object(path);
        Image* img = o.getComponent<Image>();
        if (!img) img = &o.addComponent<Image>();
        Button& b = o.addComponent<Button>();
        b.targetGraphic = img;
        if (action) b.onClick.bind(m_Window, action);
        if (field) bind(field, b);
        return b;
    }
    template <class Owner>
    requires std::derived_from<W, Owner> Button& button(std::string_view path, void (W::*action)(),
                                                        Velmo::Engine::AssetRef<Button> Owner::*field) {
        Button& b = button(path, action);
        bind(field, b);
        return b;
    }

    InputField& input(std::string_view path, Ref<InputField> W::*field = nullptr) {
        return add<InputField>(path, field);
    }
    template <class Owner>
    requires std::derived_from<W, Owner> InputField& input(std::string_view path, AssetRef<InputField> Owner::*field) {
        return add<InputField>(path, field);
    }

    // Stores `target` in a handle field of the window, or of another component of the asset
    // (`component`), and records the field there.
    template <class Owner, class T, class U>
    requires std::derived_from<W, Owner> && std::is_convertible_v<U*, T*>
    void bind(Ref<T> Owner::*field, U& target) { bind(m_Window, field, target); }
    template <class C, class Owner, class T, class U>
    requires std::derived_from<C, Owner> && std::derived_from<Owner, Component> && std::is_convertible_v<U*, T*>
    static void bind(C& component, Ref<T> Owner::*field, U& target) {
        component.*field = &target;
        component.recordRef(field);
    }
    template <class Owner, class T, class U>
    requires std::derived_from<W, Owner> && std::is_convertible_v<U*, T*>
    void bind(AssetRef<T> Owner::*field, U& target) { bind(m_Window, field, target); }
    template <class C, class Owner, class T, class U>
    requires std::derived_from<C, Owner> && std::derived_from<Owner, Component> && std::is_convertible_v<U*, T*>
    static void bind(C& component, AssetRef<T> Owner::*field, U& target) {
        component.*field = static_cast<T*>(&target);
        component.recordRef(field);
    }
    // Appends `target` to a list field of the window, or of another component of the asset.
    template <class Owner, class T, class U>
    requires std::derived_from<W, Owner> && std::is_convertible_v<U*, T*>
    void append(std::vector<Ref<T>> Owner::*field, U& target) { append(m_Window, field, target); }
    template <class C, class Owner, class T, class U>
    requires std::derived_from<C, Owner> && std::derived_from<Owner, Component> && std::is_convertible_v<U*, T*>
    static void append(C& component, std::vector<Ref<T>> Owner::*field, U& target) {
        (component.*field).emplace_back(&target);
        component.recordRef(field);
    }
    template <class Owner, class T, class U>
    requires std::derived_from<W, Owner> && std::is_convertible_v<U*, T*>
    void append(AssetRefs<T> Owner::*field, U& target) { append(m_Window, field, target); }
    template <class C, class Owner, class T, class U>
    requires std::derived_from<C, Owner> && std::derived_from<Owner, Component> && std::is_convertible_v<U*, T*>
    static void append(C& component, AssetRefs<T> Owner::*field, U& target) {
        (component.*field).emplace_back(static_cast<T*>(&target));
        component.recordRef(field);
    }

    static std::shared_ptr<Sprite> spriteNamed(std::string_view sprite) {
        if (auto s = AssetCatalogue::instance().load<Sprite>(sprite)) return s;
        return Sprite::Placeholder(assetNameOf(sprite));
    }

private:
    static W& windowOn(SceneObject& root) {
        W* w = root.getComponent<W>();
        return w ? *w : root.addComponent<W>();
    }

    SceneObject& m_Root;
    W& m_Window;
};

}  // namespace Velmo::Engine
