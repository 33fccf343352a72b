#pragma once

#include <deque>
#include <functional>

#include "engine/base/Callback.h"
#include "engine/base/Guid.h"
#include "presentation/sound/EngineAudioSourceWrapper.h"

namespace Inkvale {

class Transform;

/// The audio sources of one category, and which playback each of them serves. An unknown GUID is ignored.
class SoundPool final : public Object {
public:
    using Source = EngineAudioSourceWrapper;

    static constexpr std::size_t SOURCES_LIMIT = 25;

    explicit SoundPool(Transform* parent);

    /// Frees the sources that have finished.
    void CustomUpdate();
    /// Null at the limit.
    Source* GetEmptySource();
    void RegisterSound(Guid guid, Source* source) { playbacks.push_back({guid, source}); }
    Source* GetSource(Guid guid);
    bool IsAnyPlaybackActive() const { return !playbacks.empty(); }

    void PauseSound(Guid guid, bool isPaused);
    /// A running fade jumps to its end and calls back.
    void StopSound(Guid guid);
    /// On real time. It does not stop the playback.
    void FadeOutSound(Guid guid, float duration, Callback<Guid> callback);

    void StopAllSounds();
    void StopAllSounds(const std::function<bool(const Source&)>& match);
    /// These two change only what plays now.
    void SetVolume(float volume);
    void Mute(bool isMuted);

private:
    struct Playback {
        Guid guid;
        Source* source;
        bool isPaused = false;
    };

    Playback* Find(Guid guid);
    template <class Match>
    void StopWhere(Match match);

    Ref<Transform> parent;
    std::vector<Playback> playbacks;
    std::deque<Source> sourcePool;
};

}  // namespace Inkvale
