#pragma once
// The texts by which banks' web services name operations, interest kinds, protest instructions,
// payment kinds, acceptance and HTTP methods. A text is found without regard to letter case; an
// unknown text answers Encontrado false and the first value of its list. A value without a text
// answers the empty text.

#include <string>
#include <string_view>

#include "core/enums.h"

namespace tavro {

TOperacao StrToTipoOperacao(std::u16string_view Texto, bool& Encontrado);
std::u16string TipoOperacaoToStr(TOperacao Valor);

TZuvoCodigoJuros StrToTipoJuros(std::u16string_view Texto, bool& Encontrado);
std::u16string TipoJurosToStr(TZuvoCodigoJuros Valor);

TZuvoCodigoNegativacao StrToTipoNegativacao(std::u16string_view Texto, bool& Encontrado);

TTipo_Pagamento StrToTipoPagamento(std::u16string_view Texto, bool& Encontrado);
std::u16string TipoPagamentoToStr(TTipo_Pagamento Valor);

TZuvoAceiteTitulo StrToAceite(std::u16string_view Texto, bool& Encontrado);
std::u16string AceiteToStr(TZuvoAceiteTitulo Valor);

std::u16string MetodoHTTPToStr(TMetodoHTTP Valor);

}  // namespace tavro
