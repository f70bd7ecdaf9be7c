#include "core/banco.h"

#include "core/boleto.h"
#include "util/text.h"

namespace tavro {

TZuvoBanco::TZuvoBanco(TZuvoBoleto* AOwner) : fZuvoBoleto(AOwner) {
  if (!AOwner) throw Exception(ZuvoStr(u"Aowner deve ser do tipo TZuvoBoleto"));
  fBancoClass = std::make_unique<TZuvoBancoClass>(this);
}

TZuvoBanco::~TZuvoBanco() = default;

void TZuvoBanco::SetTipoCobranca(TZuvoTipoCobranca AValue) {
  if (AValue == fTipoCobranca) return;
  // A payment place the host set survives the change; the old bank's default does not.
  if (fLocalPagamento == fBancoClass->GetLocalPagamento()) fLocalPagamento.clear();
  fBancoClass.reset();
  fBancoClass = CriarBancoClass(AValue, this);
  fTipoCobranca = AValue;
}

void TZuvoBanco::SetOrientacoesBanco(const TStringList& value) {
  fBancoClass->OrientacoesBanco().SetText(value.Text());
}

std::u16string TZuvoBanco::LocalPagamento() {
  if (fLocalPagamento.empty()) fLocalPagamento = fBancoClass->GetLocalPagamento();
  return fLocalPagamento;
}

void TZuvoBanco::SetLocalPagamento(const std::u16string& value) { fLocalPagamento = TrimRight(value); }

std::u16string TZuvoBanco::ConverterCodigoBarrasITF25ParaLinhaDigitavel(const std::u16string& codigoBarras) {
  return OnlyNumber(fBancoClass->MontarLinhaDigitavel(codigoBarras, nullptr));
}

}  // namespace tavro
