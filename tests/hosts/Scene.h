// What the host programs share: a running application with one document, and an add-in that sees it only
// through proxies. Its updater counts the walls that each commit adds, and its saving handler counts raises.
#pragma once

#include <atomic>

#include "tessary/native/database/model/TessaryApplication.h"

namespace Hosts {

class Scene {
 public:
  Scene();  // starts the application and the add-in on the calling thread, which becomes the model's
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Commits `walls` new walls, as the host's user would; returns how many of them the add-in's updater saw.
  int commitWalls(int walls);
  // Raises the document's saving event on the calling thread; the add-in's handler counts it.
  void raiseSaving();
  int savingsSeen() const noexcept { return savings_.load(); }

  Norvale::Tessary::Native::TessaryApplication& application() noexcept { return application_; }

 private:
  Norvale::Tessary::Native::TessaryApplication application_;
  Norvale::Tessary::Native::ADocument* document_;
  std::atomic<int> walls_{0};
  std::atomic<int> savings_{0};
};

}  // namespace Hosts
