// The display settings of a view: its background, depth cueing, model display and sketchy lines. A view
// keeps one of each; readers get their own clone.
#pragma once

#include "tessary/native/fundil/Values.h"

namespace Norvale::Tessary::Native {

class ViewDisplayBackground {
 public:
  explicit ViewDisplayBackground(AColor color = {0xFFFFFF}) noexcept : color_(color) {}
  ViewDisplayBackground* __cloneForAPIOnly() const { return new ViewDisplayBackground(*this); }
  AColor getColor() const noexcept { return color_; }
  void setColor(AColor color) noexcept { color_ = color; }

 private:
  AColor color_;
};

class ViewDisplayDepthCueing {
 public:
  ViewDisplayDepthCueing* __cloneForAPIOnly() const { return new ViewDisplayDepthCueing(*this); }
  bool getEnableDepthCueing() const noexcept { return enabled_; }
  void setEnableDepthCueing(bool enabled) noexcept { enabled_ = enabled; }
  int getFadeTo() const noexcept { return fadeTo_; }

 private:
  bool enabled_ = false;
  int fadeTo_ = 100;
};

class ViewDisplayModel {
 public:
  ViewDisplayModel* __cloneForAPIOnly() const { return new ViewDisplayModel(*this); }
  int getTransparency() const noexcept { return transparency_; }
  void setTransparency(int transparency) noexcept { transparency_ = transparency; }

 private:
  int transparency_ = 0;
};

class ViewDisplaySketchyLines {
 public:
  ViewDisplaySketchyLines* __cloneForAPIOnly() const { return new ViewDisplaySketchyLines(*this); }
  int getJitter() const noexcept { return jitter_; }
  void setJitter(int jitter) noexcept { jitter_ = jitter; }

 private:
  int jitter_ = 0;
};

}  // namespace Norvale::Tessary::Native
