// The module that the loading host opens at run time: the host's side of a small model and an add-in, linked
// against the proxy layer, behind one C entry point.
#include "hosts/Scene.h"

// Starts the application, lets the add-in register its updater, commits `walls` walls and returns how many the
// updater saw: `walls` when everything works.
extern "C" [[gnu::visibility("default")]] int tessaryHostsCommitWalls(int walls) {
  Hosts::Scene scene;
  return scene.commitWalls(walls);
}
