// The cut-scene controller on the root of every skill's timeline copy. The owner binds it to the
// fight with SetData and starts it with Play; the clips on the timeline's tracks reach the
// attacker, the defenders, the stage (camera, background layers, backdrops, spotlights, cut-in),
// the registries of what they create and the hit weights through it. Each frame it checks for
// the end, runs the end steps once and tells the owner; then it deletes itself or waits for the
// owner's Reset and Delete. It computes nothing of the battle: the defenders come with their
// outcomes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "battle/DamageValueInfo.h"
#include "battle/ITimeLineEditor.h"
#include "core/System/Guid.h"
#include "cutscene/TimeLineEnum.h"
#include "engine/Math/Color.h"
#include "engine/Math/Vector3.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Timeline/PlayableDirector.h"

class BattleLoadUnit;
class DefenderInfo;
struct SpotlightCircleOpen;
struct SpotlightSideOpen;

class TimeLineEditor : public Velmo::Engine::Component, public ITimeLineEditor {
public:
    using Vector3 = Velmo::Engine::Vector3;
    using Color = Velmo::Engine::Color;
    template <class T>
    using Ref = Velmo::Engine::Ref<T>;
    using ObjectRef = Ref<Velmo::Engine::SceneObject>;
    using SpriteRef = Ref<Velmo::Engine::SpriteRenderer>;
    using DefenderList = std::vector<std::shared_ptr<DefenderInfo>>;

    // The four outcome groups: root tracks whose child tracks play or not by the defenders' results.
    static constexpr const char* HitGroup = "Hit Group";
    static constexpr const char* NotDeadGroup = "Not Dead Group";
    static constexpr const char* DeadGroup = "Dead Group";
    static constexpr const char* MissGroup = "Miss Group";
    // Where a cut-in stands in front of the camera.
    static constexpr Vector3 SetInLocalPosition{0.0f, 0.0f, 1228.0f};

    // The cut-scene's own director when the asset names none.
    Velmo::Engine::AssetRef<Velmo::Engine::PlayableDirector> Director{"TimeLineEditor.Director",
                                                                      Velmo::Engine::AssetNeed::Optional};
    // Handed in by SetData, with the defenders and the stage below.
    Velmo::Engine::Ref<HeroControl> Attacker;
    DefenderList m_Defenders;
    DefenderList MissDefenders;
    DefenderList BuffDefendefs;
    // The cut-in now shown, a copy of one of the two templates.
    Velmo::Engine::Ref<SetIn> SetInObj;
    bool Stop = false;
    bool EndReset = false;
    DamageValueInfo::Direction NowDirection = DamageValueInfo::Direction::RIGHT;
    Vector3 LookAt;
    float Distance = 0.0f;
    Velmo::Engine::Ref<Velmo::Engine::Camera> MainCamera;
    ObjectRef FloorTransform, MidTransform, Back02Transform, Back01Transform, FrontRightTransform, FrontLeftTransform;
    Vector3 InitialFloorPosition, InitialMidPosition, InitialBack02Position, InitialBack01Position,
        InitialFrontRightPosition, InitialFrontLeftPosition;
    SpriteRef Monochrome, NoFollowCameraMonochrome, SpriteBackground, NoFollowCameraSpriteBackground;
    std::string HeroGroupId;
    Velmo::Engine::Ref<DamageValue> DamageValuePrefab;
    Velmo::Engine::Ref<SetIn> SetInPrefab;
    Velmo::Engine::Ref<SetIn> SetInReversePrefab;
    Vector3 InitalLookAt;
    float InitalDistance = 0.0f;
    ObjectRef HeroParent;
    SpriteRef SpotlightBackground;
    ObjectRef SpotlightCircle;
    SpriteRef SpotlightCircleMask;
    ObjectRef SpotlightSide;
    SpriteRef SpotlightSideMask;
    std::shared_ptr<BattleLoadUnit> LoadUnit;
    std::shared_ptr<SoundPlayer> BattleStartSound;
    std::function<void(TimeLineEditor&)> EndAction;
    std::function<void(const Velmo::Guid&, int64_t)> JumpHPUpdateInfoAction;
    // Told of every damage number a clip shows (tools and tests).
    std::function<void(const DefenderInfo&, const DamageValueInfo&)> NumberShown;
    // Names the cut-scene in data errors; the asset's name when empty.
    std::string SkillId;
    // Played by a flee point for the missed defenders: it waits at its pause point to be resumed.
    bool IsFleeCutScene = false;
    std::shared_ptr<Velmo::Engine::TimelineAsset> Asset;
    bool Pause = false;
    bool Started = false;
    int32_t TotalWeight = 0;
    int32_t RunEndWeight = 0;
    std::map<std::string, ParticleInfoList> Particles;
    std::map<std::string, ObjectInfoList> Objects;
    std::vector<std::shared_ptr<SoundPlayer>> SoundPlayers;

    // ---- binding and running ----
    // `defenders` may be empty (a style change); absent entries are skipped.
    void SetData(const TimeLineEditorParameter& parameter, std::string heroGroupId, HeroControl* attacker,
                 const DefenderList& defenders, std::string skillNamePic, std::shared_ptr<BattleLoadUnit> loadUnit);
    void Play();
    // In battle: bound to the window's stage (BattleTimeLine.h), EndReset off, each hit moving the
    // monsters' HP bars, the owner's end action called with this controller.
    void PlayInBattle(BattleWnd& wnd, PlayArgs args) override;
    // Camera, layers, backdrops and spotlights back as they were bound.
    void Reset() override;
    // Ends its routines, closes the spotlights, destroys what the clips registered and this
    // object, and stops the voices it started.
    void Delete() override;
    const DefenderList& Defenders() const override { return m_Defenders; }
    // The owner's skip: ends the cut-scene at the next check.
    void Skip() override { Stop = true; }
    TimeLineEditorParameter Parameter() const;
    const std::string& SkillNamePic() const { return m_SkillNamePic; }
    void SkillNamePic(std::string value) { m_SkillNamePic = std::move(value); }

    // ---- registries ----
    void AddObject(const std::string& key, ObjectInfoList objects);
    // The registered list, or a new empty one that is not registered.
    ObjectInfoList GetObjects(const std::string& key) const;
    void ObjectRemove(const std::string& key);
    void AddParticle(const std::string& key, ParticleInfoList particles);
    ParticleInfoList GetParticles(const std::string& key) const;
    void ParticleRemove(const std::string& key, ParticleEndMode mode);
    // Lets the list's particles die out, then destroys them and unregisters the key, unless the
    // key holds another list by then.
    Velmo::Engine::Routine ParticleStop(std::string key, ParticleInfoList particles);

    // ---- hit weights, pause, sounds ----
    void AddJumpHPWeight(int32_t weight, int32_t hit);
    void CalculationJumpHPWeight(int32_t weight, int32_t hit);
    bool IsLastJumpHP() const { return RunEndWeight == TotalWeight; }
    void PlayToPause();
    void PauseToPlay();
    // Resumes the cut-scene when it is held, or lets it pass its next pause point when it has not
    // reached one yet.
    void ResumeAtPause();
    const std::string& Name() const;
    void RecordSoundPlays(std::shared_ptr<SoundPlayer> player);

    // ---- stage services ----
    Velmo::Engine::SceneObject* CameraParent() const;
    Vector3 CameraPosition() const;
    Vector3 CameraRotation() const { return _CameraRotation; }
    void CameraRotation(Vector3 value);
    void SetCamera() { SetCamera(LookAt, Distance); }
    void SetCamera(Vector3 lookAt, float distance);
    Vector3 FloorRotation() const { return m_FloorRotation; }
    void FloorRotation(Vector3 value);
    Vector3 MidRotation() const { return _MidRotation; }
    void MidRotation(Vector3 value);
    Vector3 Back02Rotation() const { return _Back02Rotation; }
    void Back02Rotation(Vector3 value);
    Vector3 Back01Rotation() const { return _Back01Rotation; }
    void Back01Rotation(Vector3 value);
    Vector3 FrontRightRotation() const { return _FrontRightRotation; }
    void FrontRightRotation(Vector3 value);
    Vector3 FrontLeftRotation() const { return _FrontLeftRotation; }
    void FrontLeftRotation(Vector3 value);
    void SetRotation(const Velmo::Engine::SceneObject* target, Vector3 angle);
    bool FlipX() const;
    void SetChangeBackground(std::shared_ptr<Velmo::Engine::Sprite> sprite, bool isFollowCamera);
    void SetChangeBackgroundColor(Color color);
    void ChangeBackgroundEnd();
    void OpenSpotlightCircle(const SpotlightCircleOpen& info);
    void OpenSpotlightSide(const SpotlightSideOpen& info);
    void SetSpotlightCirclePosition(Vector3 position);
    void SetSpotlightSidePosition(Vector3 position);
    void SetSpotlightCircleScale(Vector3 scale);
    void SetSpotlightSideScale(Vector3 scale);
    void SetSpotlightCircleColor(Color color);
    void SetSpotlightSideColor(Color color);
    Vector3 SpotlightCirclePosition() const;
    Vector3 SpotlightCircleScale() const;
    Color SpotlightCircleColor() const;
    Vector3 SpotlightSidePosition() const;
    Vector3 SpotlightSideScale() const;
    Color SpotlightSideColor() const;
    void CloseSpotlightCircle();
    void CloseSpotlightSide();
    void CreateSetIn(Color backgroundColor, Color lineColor, bool lineFollowCamera);
    Vector3 GetDefenderCenter() const;
    void StopBattleStartSound();

    // The view of a defender entry; none without one.
    static HeroControl* ViewOf(const std::shared_ptr<DefenderInfo>& defender);
    // The game clock stands still (the battle menu is open): clips skip their per-frame work.
    bool TimeStands() const;

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void update() override;

private:
    void EndCheck();

    Vector3 _CameraRotation;
    Vector3 m_FloorRotation, _MidRotation, _Back02Rotation, _Back01Rotation, _FrontRightRotation, _FrontLeftRotation;
    std::string m_SkillNamePic;
    bool m_ResumeWanted = false;
};
