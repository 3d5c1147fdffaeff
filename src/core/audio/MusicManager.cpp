/*
 * Plays music through one sound source, added to the manager's own entity when it is created; the
 * other methods go through that source.
 */
#include "core/audio/MusicManager.h"

#include "core/resources/ResourceLoader.h"
#include "platform/audio/SoundSource.h"

namespace tumble {

void MusicManager::OnCreate()
{
    m_Source = GetEntity().AddComponent<SoundSource>();
}

void MusicManager::BGMPlay(std::string_view aPath)
{
    m_Source->Stop();
    SetMusicClip(aPath);
    m_Source->loop = true;
    m_Source->Play();
}

void MusicManager::BGMStop()
{
    m_Source->Stop();
}

void MusicManager::SetVolume(float aVolume)
{
    m_Source->volume = aVolume;
}

bool MusicManager::IsBGMPlaying() const
{
    return m_Source->IsPlaying();
}

void MusicManager::SetMusicClip(std::string_view aBGMPath, bool aAssetBundle)
{
    // A failed load leaves the source's clip as it was, so BGMPlay then starts that one again.
    if (AssetRef<SoundClip> lClip = ResourceLoader::Instance().LoadFromAsset<SoundClip>(aBGMPath, aAssetBundle)) {
        m_Source->clip = std::move(lClip);
    }
}

} // namespace tumble
