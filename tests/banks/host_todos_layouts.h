#pragma once
// For the tests that drive every layout through the exports in this process: a fixed clock and
// Brazilian regional settings, the message box silenced, and after each test the list emptied, no
// bank selected and no operation left on the beneficiary (no export sets it), so that the next
// layout starts from what a host's first call finds.

#include <gtest/gtest.h>

#include <string>

#include "api/library.h"
#include "api/messagebox.h"
#include "core/boleto.h"
#include "support/exports_diretos.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/regional.h"

namespace tavro::teste {

class HostEmTodosOsLeiautes : public ::testing::Test {
 protected:
  HostEmTodosOsLeiautes() : relogio_(EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)), regional_(Regional()) {}

  void SetUp() override { anterior_ = SetMessageSink([](const std::u16string&) {}); }
  void TearDown() override {
    api::BOL_LimparBoletos();
    DefineBancoDireto("cobNenhum");
    Initialize().Boleto->Cedente().SetOperacao({});
    SetMessageSink(anterior_);
  }

  static TFormatSettings Regional() {
    TFormatSettings fs = BrazilianFormatSettings();
    fs.ShortDateFormat = u"dd/mm/yyyy";
    fs.DateSeparator = u'/';
    return fs;
  }

  ScopedClock relogio_;
  ScopedFormatSettings regional_;

 private:
  MessageSink anterior_;
};

}  // namespace tavro::teste
