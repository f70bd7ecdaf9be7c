#include "core/banco.h"

#include "core/boleto.h"
#include "core/checartitulo.h"
#include "core/dadoscedente.h"
#include "core/respostas_lembradas.h"
#include "util/clock.h"
#include "util/dothread.h"
#include "util/text.h"

namespace tavro {

TZuvoBanco::TZuvoBanco(TZuvoBoleto* AOwner) : fZuvoBoleto(AOwner) {
  if (!AOwner) throw Exception(ZuvoStr(u"Aowner deve ser do tipo TZuvoBoleto"));
  fBancoClass = std::make_unique<TZuvoBancoClass>(this);
}

TZuvoBanco::~TZuvoBanco() = default;

namespace {

// A kind's code and description as this thread last asked them: a return file asks for every
// title it reads.
struct OcorrenciasLembradas {
  RespostasLembradas<TZuvoTipoOcorrencia, 16> descricoes, codigos;
};

OcorrenciasLembradas& Ocorrencias() { return DoThread<OcorrenciasLembradas, OcorrenciasLembradas>::Obter(); }

const std::u16string& DescricaoLembrada(OcorrenciasLembradas& lembradas, uint64_t serial, TZuvoBancoClass& layout,
                                        TZuvoTipoOcorrencia t) {
  return lembradas.descricoes.Resposta(serial, t, static_cast<size_t>(t),
                                       [&] { return layout.TipoOcorrenciaToDescricao(t); });
}

const std::u16string& CodLembrado(OcorrenciasLembradas& lembradas, uint64_t serial, TZuvoBancoClass& layout,
                                  TZuvoTipoOcorrencia t) {
  return lembradas.codigos.Resposta(serial, t, static_cast<size_t>(t), [&] { return layout.TipoOcorrenciaToCod(t); });
}

}  // namespace

const std::u16string& TZuvoBanco::TipoOcorrenciaToDescricaoLembrada(TZuvoTipoOcorrencia t) {
  return DescricaoLembrada(Ocorrencias(), fZuvoBoleto->SerialConferencia(), *fBancoClass, t);
}

const std::u16string& TZuvoBanco::TipoOcorrenciaToCodLembrado(TZuvoTipoOcorrencia t) {
  return CodLembrado(Ocorrencias(), fZuvoBoleto->SerialConferencia(), *fBancoClass, t);
}

TZuvoBanco::OcorrenciaLembrada TZuvoBanco::TipoOcorrenciaLembrada(TZuvoTipoOcorrencia t, uint64_t serial) {
  OcorrenciasLembradas& lembradas = Ocorrencias();
  const std::u16string& descricao = DescricaoLembrada(lembradas, serial, *fBancoClass, t);
  return {descricao, CodLembrado(lembradas, serial, *fBancoClass, t)};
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

namespace {

// The wallet of a title the door did not check (one read from a return). The layout's answer
// follows only the wallet as held and what the configuration serial follows, as the door's own
// check relies on too: a wallet accepted is not asked again until either changes. A refusal is
// never kept, so each is told in full.
void ValidarCarteiraLembrada(TZuvoBancoClass& layout, uint64_t serial, const TZuvoTitulo& t) {
  thread_local detail::TextoAceito aceita;
  const TTextoCompacto carteira = t.Texto(TZuvoCampoTexto::Carteira);
  if (aceita.Aceito(serial, carteira)) return;
  layout.ValidarCarteira(t);
  aceita.Aceita(serial, carteira);
}

// A title the door checked (`conferido`) passed the due date's check and the wallet's there. Its
// mark is looked at again once the layout has built the barcode: a change the layout made to the
// title would have cleared it. `hoje` and `serial` give the day and the configuration serial where
// they are needed: a caller that has read them hands them over, any other asks them then.
template <class Hoje, class Serial>
std::u16string CodigoBarrasConferido(TZuvoBancoClass& layout, TZuvoBoleto& boleto, TZuvoTitulo& t,
                                     bool cedenteConferido, bool conferido, Hoje hoje, Serial serial) {
  const uint64_t marca = t.Conferido();
  if (!conferido) TZuvoBancoClass::ValidarFatorVencimentoNoDia(t, hoje());
  // The layout's own words first, where its barcode refuses the wallet or a datum itself; what it
  // would carry without a word is refused after it.
  std::u16string codigo = layout.MontarCodigoBarras(t);
  if (!cedenteConferido) ChecarDadosCedenteCodigoBarras(boleto, serial());
  if (!conferido || t.Conferido() != marca) ValidarCarteiraLembrada(layout, serial(), t);
  return codigo;
}

}  // namespace

std::u16string TZuvoBanco::MontarCodigoBarras(TZuvoTitulo& t, bool cedenteConferido) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  return CodigoBarrasConferido(
      *fBancoClass, boleto, t, cedenteConferido, TituloConferido(t), [] { return Date(); },
      [&boleto] { return boleto.SerialConferencia(); });
}

std::u16string TZuvoBanco::MontarCodigoBarrasNoDia(TZuvoTitulo& t, uint64_t serial, TDateTime hoje) {
  return CodigoBarrasConferido(
      *fBancoClass, ZuvoBoleto(), t, true, TituloConferidoNoDia(t, serial, hoje), [hoje] { return hoje; },
      [serial] { return serial; });
}

std::u16string TZuvoBanco::ConverterCodigoBarrasITF25ParaLinhaDigitavel(const std::u16string& codigoBarras) {
  return OnlyNumber(fBancoClass->MontarLinhaDigitavel(codigoBarras, nullptr));
}

}  // namespace tavro
