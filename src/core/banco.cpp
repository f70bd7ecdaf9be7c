#include "core/banco.h"

#include <array>
#include <cstdint>

#include "core/boleto.h"
#include "core/checartitulo.h"
#include "core/dadoscedente.h"
#include "util/text.h"

namespace tavro {

TZuvoBanco::TZuvoBanco(TZuvoBoleto* AOwner) : fZuvoBoleto(AOwner) {
  if (!AOwner) throw Exception(ZuvoStr(u"Aowner deve ser do tipo TZuvoBoleto"));
  fBancoClass = std::make_unique<TZuvoBancoClass>(this);
}

TZuvoBanco::~TZuvoBanco() = default;

namespace {

// An occurrence kind's code and description are the layout's tables read for the kind: the same
// while the layout, its settings, the family and the beneficiary are, and asked for every title of
// a return file and of its data. The last answers are kept per thread under the component's
// configuration serial (never handed out twice), a few kinds at a time; a refusal is not kept.
struct RespostaOcorrencia {
  uint64_t serial = 0;
  TZuvoTipoOcorrencia tipo{};
  std::u16string texto;
};
using RespostasOcorrencia = std::array<RespostaOcorrencia, 16>;

template <class Pergunta>
std::u16string Lembrada(RespostasOcorrencia& respostas, uint64_t serial, TZuvoTipoOcorrencia tipo, Pergunta pergunta) {
  RespostaOcorrencia& r = respostas[static_cast<size_t>(tipo) % respostas.size()];
  if (r.serial == serial && r.tipo == tipo) return r.texto;
  std::u16string texto = pergunta();
  r.serial = serial;
  r.tipo = tipo;
  r.texto = texto;
  return texto;
}

}  // namespace

std::u16string TZuvoBanco::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia t) {
  thread_local RespostasOcorrencia respostas;
  return Lembrada(respostas, fZuvoBoleto->SerialConferencia(), t,
                  [&] { return fBancoClass->TipoOcorrenciaToDescricao(t); });
}

std::u16string TZuvoBanco::TipoOcorrenciaToCod(TZuvoTipoOcorrencia t) {
  thread_local RespostasOcorrencia respostas;
  return Lembrada(respostas, fZuvoBoleto->SerialConferencia(), t, [&] { return fBancoClass->TipoOcorrenciaToCod(t); });
}

void TZuvoBanco::SetTipoCobranca(TZuvoTipoCobranca AValue) {
  TrocarTipoCobranca(AValue);
}

TZuvoBanco::LayoutGuardado TZuvoBanco::TrocarTipoCobranca(TZuvoTipoCobranca AValue) {
  if (AValue == fTipoCobranca) return {fTipoCobranca, nullptr, {}};
  std::unique_ptr<TZuvoBancoClass> novo = CriarBancoClass(AValue, this);
  LayoutGuardado guardado{fTipoCobranca, std::move(fBancoClass), fLocalPagamento};
  // A payment place the host set survives the change; the old bank's default does not.
  if (fLocalPagamento == guardado.layout->GetLocalPagamento()) fLocalPagamento.clear();
  fBancoClass = std::move(novo);
  fTipoCobranca = AValue;
  return guardado;
}

void TZuvoBanco::RestaurarLayout(LayoutGuardado&& guardado) {
  if (!guardado.layout) return;
  fBancoClass = std::move(guardado.layout);
  fTipoCobranca = guardado.tipo;
  fLocalPagamento = std::move(guardado.localPagamento);
}

void TZuvoBanco::SetOrientacoesBanco(const TStringList& value) {
  fBancoClass->OrientacoesBanco().SetText(value.Text());
}

std::u16string TZuvoBanco::LocalPagamento() {
  if (fLocalPagamento.empty()) fLocalPagamento = fBancoClass->GetLocalPagamento();
  return fLocalPagamento;
}

void TZuvoBanco::SetLocalPagamento(const std::u16string& value) { fLocalPagamento = TrimRight(value); }

std::u16string TZuvoBanco::MontarCodigoBarras(TZuvoTitulo& t) {
  TZuvoBancoClass::ValidarFatorVencimento(t);
  // The layout's own words first, where its barcode refuses the wallet or a datum itself; what it
  // would carry without a word is refused after it.
  std::u16string codigo = fBancoClass->MontarCodigoBarras(t);
  ChecarDadosCedenteCodigoBarras(ZuvoBoleto());
  if (!TituloConferido(t)) fBancoClass->ValidarCarteira(t);
  return codigo;
}

std::u16string TZuvoBanco::ConverterCodigoBarrasITF25ParaLinhaDigitavel(const std::u16string& codigoBarras) {
  return OnlyNumber(fBancoClass->MontarLinhaDigitavel(codigoBarras, nullptr));
}

}  // namespace tavro
