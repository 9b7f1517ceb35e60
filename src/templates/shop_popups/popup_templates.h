// The shop's page and every popup over home and play.
#pragma once

#include "core/screens/popup_name.h"
#include "engine/resources/resources.h"

namespace kitbloom {

void RegisterShopAndPopups(Resources& resources);

void RegisterShop(Resources& resources);
void RegisterDailyReward(Resources& resources);
void RegisterPrizePopups(Resources& resources);
void RegisterUnlockPopups(Resources& resources);
void RegisterPlayPopups(Resources& resources);
void RegisterSystemPopups(Resources& resources);

/// The template of `name`: what `layOut` makes, run by a `Screen`.
template <class Screen>
void AddScreen(Resources& resources, PopupName name, Resources::Builder layOut) {
  resources.AddTemplate(ResourcePath(name), [layOut = std::move(layOut)](Node& root) {
    root.Add<Screen>();
    layOut(root);
  });
}

}  // namespace kitbloom
