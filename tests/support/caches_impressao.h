#pragma once
// For the test programs that render boletos: cairo and fontconfig keep font caches for the life
// of the process, released at the end of the run so that the leak checker sees only what we leak.

#include <gtest/gtest.h>

#include "print/report/rlexport.h"

namespace tavro::teste {

class LiberarCachesDeImpressao : public ::testing::Environment {
 public:
  void TearDown() override { RLLiberarCachesGlobais(); }
};

inline ::testing::Environment* const kLiberarCachesDeImpressao =
    ::testing::AddGlobalTestEnvironment(new LiberarCachesDeImpressao);

}  // namespace tavro::teste
