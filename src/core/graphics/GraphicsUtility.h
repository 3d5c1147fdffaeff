#pragma once

#include "core/Callbacks.h"
#include "core/SingleTon.h"
#include "data/items/ItemTypes.h"

namespace tumble {

class HandEquipControl;
class Material;
class ParticleEmitter;
class Sprite;

using SpriteList = std::vector<AssetRef<Sprite>>;

enum class eMULTI_OBJECT_SPRITES { NONE, DOG, WOLF, MAX };
// How the game is shown on a desktop. The names are the texts' keys.
enum class eWINDOW_MODE { WINDOWED, FULL_SCREEN };
enum class eUI_SPRITES { LEFT_TOP_FRAME_CENTER_BLACK_DEFAULT, LEFT_TOP_FRAME_CENTER_BLACK_SELECT, DOWN_STATE, MAX };

// The sheet of one kind of four-legged creature.
struct MultiSpriteObjectData {
    eMULTI_OBJECT_SPRITES m_eMultiObject = eMULTI_OBJECT_SPRITES::NONE;
    SpriteList m_ArrayObjectsSprites;
};

// Shared graphics: the sprite sheets that many objects draw from, the surface that shows the world inside the UI,
// and the particles and marks of a hit.
class GraphicsUtility : public SingleTon<GraphicsUtility> {
public:
    // Sheets

    void LoadGoldSprite();
    void LoadUiSprites();
    void LoadHumanSprites();
    void LoadInfestedHumanSprites();
    void LoadMultiObjectsSprites();
    // Icons are loaded one by one, by index.
    void LoadIconSpritesSheet() {}
    void LoadHairStylesSpritesSheet();
    void LoadBreadStylesSpritesSheet();
    void LoadEnchantSprites();

    // These load their sheet when it is not there yet.
    const SpriteList& GetHumanMaleSprites();
    const SpriteList& GetHumanFemaleSprites();
    const SpriteList& GetInfestedHumanMaleSprites();
    const SpriteList& GetInfestedHumanFemaleSprites();
    const SpriteList& GetHairSprites();
    const SpriteList& GetBreadSprites();
    SpriteList GetObjectSprites(eMULTI_OBJECT_SPRITES aMultiObject);

    // By eENCHANT_TYPE and by eUI_SPRITES.
    const SpriteList& GetEnchantSprites() const { return mEnchantSprites; }
    const SpriteList& GetBaseUISprites() const { return mBaseUISprites; }
    const AssetRef<Sprite>& GetGoldSprite() const { return mGoldSprite; }
    static Color GetEnchantTypeToBgSlotColor(eENCHANT_TYPE aEnchant);
    const AssetRef<Material>& GetMajorMaterial() const { return mMajorMaterial; }
    void SetMajorMaterial(AssetRef<Material> aMaterial) { mMajorMaterial = std::move(aMaterial); }

    // The surface

    void SetGameRenderTexture();
    void SetGameRendererColor(Color aColor);
    // Both run on game time and outlive the scene.
    void ChangeScreenTone(Color aSourceColor, Color aDestColor, float aTime);
    void DoScreenShake(float aTime, float aPower);
    // The window sizes that fit the desktop, which the picture fills with bars around.
    void SetResolutions();

    // Particles and marks. A pooled effect ends by itself: no aLifeTimeSec has any effect.

    // Absent when the pool gives nothing, or something without a particle emitter.
    Ref<Entity> SpwanParticle(Vec3 aPos, std::string_view aTag, float aLifeTimeSec = -1);
    // Returns the emitter's object to its pool once it has played.
    void SpwanOnceParticle(ParticleEmitter& aParticleSystem);
    // The first parameter is a Ref<Entity>.
    static void BackToParticleObject(const CallbackParams& aParams);
    void SlashEffect(Entity& aStruckObject, Vec3 aContactPoint);
    void DoStrikingEffect(Vec3 aPos, Entity& aStruckObject, float aLifeTimeSec = -1);
    // Shows how a hit landed and applies the weapon's enchantment. aSlash counts only without a hand.
    void SpwanAttackedParticle(Ref<HandEquipControl> aHand, Entity& aStruckObject, int aDamege, Vec3 aContactPoint,
                               float aLifeTimeSec, bool aSlash);

    // The field's sun and the ball's lamp, which the day clock dims.
    Ref<Entity> mMainBatchedDirLignt;
    Ref<Entity> mBallObjectPointLight;
    std::vector<MultiSpriteObjectData> mListObjectsSprites;
    AssetRef<Material> mMajorMaterial;
    Ref<Entity> mBgBaseLayer;
    // What the settings screen offers: eWINDOW_MODE values, and window sizes.
    std::vector<int> mWindowModes;
    std::vector<glm::ivec2> mResloutions;

private:
    Routine RunScreenTone(Color aSourceColor, Color aDestColor, float aTime);
    Routine RunScreenShake(float aTime, float aPower);
    void MoveGameRenderer(Vec2 aOffset) const;

    Ref<Entity> mGameRenderer;
    SpriteList mBaseUISprites = SpriteList(static_cast<std::size_t>(eUI_SPRITES::MAX));
    SpriteList mHumanMaleSprites;
    SpriteList mHumanFemaleSprites;
    SpriteList mInfestedHumanMaleSprites;
    SpriteList mInfestedHumanFemaleSprites;
    SpriteList mHairStylesSprites;
    SpriteList mBreadStylesSprites;
    SpriteList mEnchantSprites = SpriteList(static_cast<std::size_t>(eENCHANT_TYPE::MAX));
    AssetRef<Sprite> mGoldSprite;
};

} // namespace tumble
