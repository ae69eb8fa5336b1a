// The crystal popup a long press opens: name, rank and comment of the crystal row; it reads only
// the record's item id, so a record made for display serves as well as an owned one.
#pragma once

#include <memory>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Label.h"
#include "equipment/style/StyleCells.h"
#include "ui/Escape/EscapeEntry.h"

class CrystalInfoWnd : public Velmo::Engine::Component {
public:
    static constexpr const char* Path = "GUI/Badge/CrystalInfoWnd";

    StyleItemPtr m_Crystal;
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CrystalName{"CrystalInfoWnd.CrystalName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Rank{"CrystalInfoWnd.Rank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CrystalComment{"CrystalInfoWnd.CrystalComment"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> CrystalPic{"CrystalInfoWnd.CrystalPic"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> CrystalAtlas{"CrystalInfoWnd.CrystalAtlas"};

    // Fills and arms the popup; none, or a crystal without its rows, leaves it unfilled.
    void SetData(StyleItemPtr crystal);
    void CloseWnd();
    // A copy of the built-in popup on the alert canvas, filled.
    static CrystalInfoWnd* Open(StyleItemPtr crystal);

protected:
    void onDestroy() override;

private:
    EscapeEntry m_Escape;
};

void BuildCrystalInfoWnd(Velmo::Engine::SceneObject& root);
