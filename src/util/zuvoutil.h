#pragma once
// The older names under which some bank layouts reach the shared utilities: each is the utility
// itself, with the same arguments and the same result.

#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"
#include "util/xmlhtml.h"

namespace tavro::ZuvoUtil {

using tavro::IntToStrZero;
using tavro::OnlyNumber;
using tavro::PadLeft;
using tavro::PadRight;
using tavro::RemoveZerosEsquerda;
using tavro::SeparaDados;
using tavro::Space;
using tavro::StringToDateTimeDef;
using tavro::TiraAcentos;
using tavro::ZuvoStr;

}  // namespace tavro::ZuvoUtil
