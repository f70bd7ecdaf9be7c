#pragma once
// Names the host passes for coded arguments, mapped to the domain's values. Only the names each
// map lists are accepted, compared exactly. An empty text means "leave the value as it is"; any
// other unknown name is refused with a message naming the field and the text.

#include <optional>
#include <string>
#include <string_view>

#include "core/enums.h"

namespace tavro {

std::optional<TZuvoTipoCobranca> StrToTipoCobranca(std::u16string_view texto);
std::optional<TZuvoCaracTitulo> StrToCaracTitulo(std::u16string_view texto);
std::optional<TZuvoResponEmissao> StrToReponEmissao(std::u16string_view texto);
std::optional<TZuvoTipoCarteira> StrToTipoCarteira(std::u16string_view texto);
// `campo` names the argument in the message: the payer's kind is the same map under another name.
std::optional<TZuvoPessoa> StrToTipoInscricao(std::u16string_view texto, std::u16string_view campo = u"TipoInscricao");
std::optional<TZuvoLayoutRemessa> StrToLayoutRemessa(std::u16string_view texto);
// An export's argument as it comes (ANSI bytes, NULL read as ""), mapped as Arg would have it read,
// without reading it into units first.
std::optional<TZuvoPessoa> StrToTipoInscricao(const char* ansi, std::u16string_view campo);
std::optional<TZuvoAceiteTitulo> StrToAceiteTitulo(const char* ansi);

// The kind's own name for the three kinds hosts act on, "0" for every other; the names live as
// long as the program.
std::u16string_view TipoOcorrenciaToString(TZuvoTipoOcorrencia tipo);

}  // namespace tavro
