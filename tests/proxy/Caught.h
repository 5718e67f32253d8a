// The exception that a piece of test code throws, caught by its exact type so its words can be checked.
#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <stdexcept>

// The exception that body throws, as E; a test failure when it throws nothing or something else.
template <class E>
E caught(const std::function<void()>& body) {
  try {
    body();
  } catch (const E& e) {
    return e;
  } catch (const std::exception& e) {
    ADD_FAILURE() << "another exception: " << e.what();
    throw;
  }
  ADD_FAILURE() << "no exception";
  throw std::logic_error("no exception");
}
