// The services report LayoutServicos: per title and A4 page a large payer's receipt with the
// company logo and the description of the services billed, and at the foot of the page the
// compensation form. The only layout that prints the discount and the three instruction texts,
// and whose amounts follow the regional number format.

#include <utility>

#include "core/boleto.h"
#include "print/boletofcreport.h"
#include "print/boletofcreportfr.h"
#include "print/boletofcreportfr_elementos.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

namespace {
constexpr TRLAlign C = TRLAlign::taCenter;
constexpr TRLAlign R = TRLAlign::taRight;
constexpr bool B = true;  // bold

// An amount in the regional number format, empty when not positive.
std::u16string ValorRegional(Currency v) {
  return v > Currency() ? FormatCurr(u"###,###,##0.00", v) : std::u16string();
}
}  // namespace

void TZuvoBoletoFCReportFr::CriarLayoutServicos() {
  TRLReport& r = Relatorio(fLayoutServicos, u"LayoutServicos", 210, 297, 4, 5, 3, 5, 11, u"MS Sans Serif");
  // As wide as the margin beside the band, so that a long text can take two lines.
  e->txtSwHouseServicos = TextoLateral(r, 3, 749, 90, 12);
  LigarEventos(r, e->txtSwHouseServicos);

  // ---- Receipt and detail ----
  TRLBand* b = e->RLBandServicosTopo = Banda(r, 15, 768, 686, u"RLBandServicosTopo");
  b->BeforePrint = [this](bool&) { RLBandServicosTopoBeforePrint(); };
  Ficha& f = e->ServTopo;
  f.Banda = b;
  f.Logo = Imagem(b, 4, 3, 179, 40, false);
  Rotulo(b, 554, 4, 61, u"Logo da Empresa");
  f.NumeroBanco = Campo(b, 196, 8, 78, 29, 29, B, C);
  TRLLabel* recibo = Legenda(b, 288, 14, 172, 23, 16, u"Recibo do Pagador", B, R);
  recibo->Font.Name = u"Arial Black";
  e->imgLogoEmpresaServicos = Imagem(b, 546, 14, 213, 114, true);
  Rotulo(b, 4, 52, 42, u"Beneficiário");
  // The beneficiary line and its address, then the payer's, each down to its rule: a long one
  // takes more lines and moves the address down.
  TRLPilha* p = Pilha(b, 50, 58, 480, 33.5);
  e->txtCedenteTopServicos = Memo(p, 50, 58, 480, 14, 11, dado::Cedente);
  e->txtEnderecoCedenteTopServicos = Memo(p, 50, 72, 480, 19, 11, dado::EnderecoCedente);
  Rotulo(b, 4, 97, 30, u"Pagador");
  p = Pilha(b, 50, 101, 480, 32.5);
  e->txtNomeSacadoTopServicos = Memo(p, 50, 101, 480, 16, 11, dado::Sacado);
  e->txtEnderecoSacadoTopServicos = Memo(p, 50, 117, 480, 16, 11, dado::EnderecoSacado);
  Rotulo(b, 4, 137, 70, u"Local de Pagamento");
  Rotulo(b, 552, 143, 41, u"Vencimento");
  f.Vencimento = Campo(b, 610, 148, 145, 13, 11, B, R);
  f.LocalPagamento = Memo(b, 45, 149, 480, 18, 9, true);
  Rotulo(b, 5, 166, 69, u"Data do Documento");
  Rotulo(b, 103, 166, 79, u"Número do Documento");
  Rotulo(b, 237, 166, 47, u"Espécie Doc.");
  Rotulo(b, 308, 166, 30, u"Carteira");
  Rotulo(b, 389, 166, 103, u"Agencia / Codigo Beneficiário");
  Rotulo(b, 552, 166, 53, u"Nosso Número");
  f.NossoNumero = Campo(b, 564, 175, 191, 13, 11, false, R);
  f.DataDocumento = Campo(b, 5, 179, 66, 11, 9, B);
  f.NumeroDocumento = Campo(b, 102, 179, 110, 11, 9, B, C);
  f.EspecieDoc = Campo(b, 237, 179, 40, 11, 9, B, C);
  f.Carteira = Legenda(b, 308, 179, 40, 11, 9, {}, B, C);
  f.CodigoCedente = Legenda(b, 389, 179, 103, 11, 9, {}, B);
  Rotulo(b, 552, 195, 70, u"Valor do Documento");
  Rotulo(b, 10, 199, 83, u"Detalhamento do Boleto:");
  f.Valor = Campo(b, 610, 206, 145, 13, 11, B, R);
  e->txtDetalhamentoServicos = Memo(b, 11, 213, 523, 403, 9, true, u"Courier New");
  Rotulo(b, 552, 231, 93, u"( - ) Desconto / Abatimento");
  e->txtDescontoTopServicos = Campo(b, 610, 241, 145, 13, 11, false, R);
  Rotulo(b, 552, 263, 87, u"( + ) Mora / Multa / Juros");
  Campo(b, 610, 276, 145, 12, 11, false, R);  // interest, left empty
  Rotulo(b, 552, 296, 68, u"( = ) Valor Cobrado");
  Campo(b, 610, 309, 145, 13, 11, false, R);  // charged value, left empty
  Legenda(b, 228, 626, 104, 12, 9, u"Data do Processamento");
  Legenda(b, 364, 626, 65, 12, 9, u"Linha Digitável");
  Legenda(b, 4, 627, 87, 12, 9, u"Data do Documento");
  Legenda(b, 102, 627, 100, 12, 9, u"Número do Documento");
  e->txtDataDocumentoTopServicos2 = Campo(b, 4, 639, 66, 11, 9, B);
  e->txtNumeroDocumentoTopServicos2 = Campo(b, 102, 639, 110, 11, 9, B, C);
  f.DataProcessamento = Campo(b, 228, 639, 124, 13, 9, B);
  f.LinhaDigitavel = Legenda(b, 364, 639, 254, 11, 9, {}, B);
  Tesoura(b, 1, 669);
  H(b, 48.5, 0, 540);
  H(b, 92.5, 0, 540);
  H(b, 134.5, 0, 763);
  H(b, 165, 0, 763);
  H(b, 195, 0, 763);
  H(b, 227, 539, 762);
  H(b, 258, 539, 762);
  H(b, 293, 539, 762);
  H(b, 329, 539, 762);
  H(b, 624.5, 0, 763);
  H(b, 659, 0, 763);
  H(b, 676, 23, 765, true);
  V(b, 88.5, 164, 195);
  V(b, 94.5, 624, 659);
  V(b, 187, 2, 49);
  V(b, 222, 164, 195);
  V(b, 222, 624, 659);
  V(b, 276.5, 2, 49);
  V(b, 294, 164, 195);
  V(b, 358, 624, 659);
  V(b, 371, 164, 195);
  V(b, 539.5, 3, 623);

  // ---- Compensation form, at the foot of the page ----
  b = e->RLBandTituloServicos = Banda(r, 15, 768, 384, u"RLBandTituloServicos", true);
  b->BeforePrint = [this](bool&) { RLBandTituloServicosBeforePrint(); };
  CriarFichaFatura(b, e->Serv, true);
}

void TZuvoBoletoFCReportFr::RLBandServicosTopoBeforePrint() {
  TZuvoTitulo& t = GetZuvoTitulo();
  Ficha& f = e->ServTopo;
  PreencherFicha(f, t);
  // A company logo belongs to its own title: one without a logo file shows an empty box.
  e->imgLogoEmpresaServicos->Picture.reset();
  CarregarLogoEmpresa(t, e->imgLogoEmpresaServicos);
  e->txtCedenteTopServicos->SetText(LinhaCedente());
  TextoPorComprimento(e->txtEnderecoCedenteTopServicos, EnderecoCepCedente());
  e->txtNomeSacadoTopServicos->SetText(LinhaPagadorRecibo(t));
  e->txtEnderecoSacadoTopServicos->SetText(EnderecoCepSacado(t));
  f.Carteira->Caption = t.Carteira();
  f.Valor->Caption = ValorRegional(t.ValorDocumento());
  e->txtDescontoTopServicos->Caption = ValorRegional(t.ValorDesconto());
  e->txtDataDocumentoTopServicos2->Caption = f.DataDocumento->Caption;
  e->txtNumeroDocumentoTopServicos2->Caption = f.NumeroDocumento->Caption;
  e->txtDetalhamentoServicos->SetText(std::as_const(t).Detalhamento().Text());
}

void TZuvoBoletoFCReportFr::RLBandTituloServicosBeforePrint() {
  TZuvoTitulo& t = GetZuvoTitulo();
  const TZuvoSacado& s = t.Sacado();
  Ficha& f = e->Serv;
  PreencherFicha(f, t);
  f.Carteira->Caption = t.Carteira();
  f.Valor->Caption = ValorRegional(t.ValorDocumento());
  f.EnderecoPagador->Caption = RuaSacado(t);
  f.CidadePagador->Caption = u"CEP: " + s.CEP() + u", " + s.Bairro() + u", " + s.Cidade() + u" " + s.UF();
  for (std::u16string instrucao : {t.Instrucao1(), t.Instrucao2(), t.Instrucao3()})
    if (!instrucao.empty()) f.Instrucoes->Lines.push_back(std::move(instrucao));
}

}  // namespace tavro
