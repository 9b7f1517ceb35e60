// The mixer, and one source for each clip, under the clip's own resource path.

#include "engine/scene/audio.h"

#include "core/services/audio_mgr.h"
#include "engine/resources/resources.h"
#include "templates/stage/stage.h"

namespace kitbloom {
namespace {

// `path` is both the template's key and the clip to play. Only music loops.
void AddSource(Resources& resources, const char* path, AudioGroup group) {
  const bool loop = group == AudioGroup::Music;
  // The builder runs later, so it captures by value. That copies the pointer and not the text, so
  // `path` must point to a string that outlives the table.
  resources.AddTemplate(path, [=](Node& root) { root.Add<AudioSource>(path, group, loop); });
}

void BuildMixer(Node& root) {
  // Ties the ids that AudioMgr uses to the groups that the sources are assigned to.
  root.Add<AudioMixer>(std::map<std::string, AudioGroup>{{AudioMgr::IDMixer_music, AudioGroup::Music},
                                                         {AudioMgr::IDMixer_sound, AudioGroup::Sound}});
}

}  // namespace

void RegisterAudio(Resources& resources) {
  resources.AddTemplate(AudioMgr::kMixerPath, BuildMixer);
  for (const char* track : AudioMgr::musicHomes) AddSource(resources, track, AudioGroup::Music);
  for (const char* track : AudioMgr::musicGameplays) AddSource(resources, track, AudioGroup::Music);
  // Registered as a sound in spite of its name, so it plays once and follows the sound group.
  AddSource(resources, AudioConfig::Music_LevelWin, AudioGroup::Sound);
  AddSource(resources, AudioConfig::Sound_corrected, AudioGroup::Sound);
}

}  // namespace kitbloom
