#pragma once

#include <memory>
#include <vector>

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/base/Object.h"

namespace Inkvale {

class Announcer;
using Announcers = std::vector<std::shared_ptr<Announcer>>;

/// Keeps the banners of one screen, and lets only the one that became ready last be seen.
class AnnouncerHandler final : public Object, public IInitializable, public IDeinitializable {
public:
    void AddAnnouncer(std::shared_ptr<Announcer> announcer) { announcers.push_back(std::move(announcer)); }
    void Initialize() override;
    void Deinitialize() override;

private:
    void Announcer_OnReady(Announcer* ready);

    Announcers announcers;
};

}  // namespace Inkvale
