// The thermal report LayoutTermica: each title on a strip of 80 mm roll paper, 270 mm long and
// printed across; a stub that the payer keeps left of the cut line and the compensation form
// right of it. No PIX QR code and no CIP box.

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

// A thermal head 72 mm wide prints the middle of the 80 mm roll and nothing within 4 mm of its
// edges: every mark of the strip keeps to that band, 2 mm below the band's top and 72 mm down.
constexpr double kFaixaImpressa = 72 * RLPixelsPorMM;
constexpr double kMargemDaFaixa = (4 - 2) * RLPixelsPorMM;
// Bars of half a millimetre, four dots of the common 203 dpi head: the 44 digits at ratio 2 take
// 316 of them, 158 mm between the element's two 1 mm margins.
constexpr double kLarguraBarras = 316 * 0.5 * RLPixelsPorMM + 2 * RLPixelsPorMM;
constexpr double kTopoBarras = 228;
static_assert(kTopoBarras + 13 * RLPixelsPorMM <= kMargemDaFaixa + kFaixaImpressa);
}  // namespace

void TZuvoBoletoFCReportFr::CriarLayoutTermica() {
  TRLReport& r = Relatorio(fLayoutTermica, u"LayoutTermica", 270, 80, 2, 2, 2, 0, 11, u"MS Sans Serif");
  e->txtSwHouse80mm = TextoLateral(r, 8, 195, 80);
  LigarEventos(r, e->txtSwHouse80mm);

  // The stub runs from 10 to 186, the form from 194 to 994, one above the other in rows that keep
  // inside the printed band: the stub as wide as a beneficiary's and a payer's whole names and
  // addresses need, the form's bars ending 1 mm above the band's edge.
  TRLBand* b = e->RLBand7 = Banda(r, 8, 1004, 294, u"RLBand7");
  b->BeforePrint = [this](bool&) { RLBand7BeforePrint(); };
  Ficha& f = e->Ter;
  f.Banda = b;

  // ---- Stub ----
  // The logo is kept low and the two charges the bank fills in share a row, so that the
  // beneficiary, the payer and the bank's guidance keep the room their longest texts need.
  e->lTerImgBanco2 = Imagem(b, 10, 8, 176, 22, true);
  Rotulo(b, 10, 32, 28, u"Parcela", B);
  Rotulo(b, 98, 32, 46, u"Vencimento", B);
  e->lTertxtParcela = Legenda(b, -8, 41, 69, 14, 11, {}, false, R);
  // A blank's width after the installment and its slash.
  e->lTertxtTotPar = Legenda(b, 63, 41, 13, 14, 11, {});
  e->lTertxtDataVencimento2 = Campo(b, 98, 41, 88, 13, 11, B, C);
  Rotulo(b, 10, 56, 53, u"Ag./Cód. Ben.", B);
  e->lTertxtCodCedente2 = Campo(b, 66, 55, 120, 12, 9, false, R);
  Rotulo(b, 10, 69, 18, u"Esp.", B);
  Campo(b, 29, 68, 34, 12, 11, B, C, u"R$");
  Rotulo(b, 10, 82, 63, u"(=)Valor do Doc.", B);
  e->ltertxtValorDocumento2 = Campo(b, 74, 81, 112, 12, 11, B, R);
  Rotulo(b, 10, 95, 52, u"(-)Desc./Abat.", B);
  Rotulo(b, 98, 95, 55, u"(+)Mora/Multa", B);
  Rotulo(b, 10, 107, 67, u"(=)Valor Cobrado", B);
  Rotulo(b, 10, 119, 41, u"Núm. Doc.", B);
  e->lTertxtNumeroDocumento2 = Campo(b, 54, 118, 132, 12, 9, false, R);
  Rotulo(b, 10, 132, 48, u"Nosso Núm.", B);
  e->lTertxtNossoNumero2 = Campo(b, 60, 131, 126, 12, 9, false, R);
  // The stub's beneficiary, payer and bank guidance take the room down to its captions: a long
  // text takes more lines and moves the ones below down. Beside the barcode the stub ends at 186:
  // a bank's reader needs 5 mm clear left of the bars, so every line of it keeps to that width.
  TRLPilha* p = Pilha(b, 10, 145, 176, 121);
  e->lTerMemoCedente = Memo(p, 10, 145, 176, 40, 8, dado::Cedente, B);
  e->lTertxtNomePagador2 = Memo(p, 10, 184, 176, 15, 8, dado::Sacado, B);
  e->lTertxtCpfCnpjPagador2 = Memo(p, 10, 198, 176, 11, 8, dado::DocumentoSacado, B);
  e->lTertxtOrientacoesBanco = Memo(p, 10, 209, 176, 57, 7, dado::Orientacoes, B);
  Rotulo(b, 10, 268, 73, u"Recibo do Pagador", B);
  Campo(b, 100, 268, 86, 10, 8, B, TRLAlign::taLeft, u"Autenticar no Verso");
  H(b, 54.5, 10, 186);
  H(b, 67.5, 10, 186);
  H(b, 80.5, 10, 186);
  H(b, 93.5, 10, 186);
  H(b, 105.5, 10, 186);
  H(b, 117.5, 10, 186);
  H(b, 130.5, 10, 186);
  H(b, 143.5, 10, 186);
  V(b, 94.5, 30, 54);
  V(b, 94.5, 68, 80);
  V(b, 94.5, 94, 105);
  // The cut between stub and form stops above the barcode: it would take the quiet zone a bank's
  // reader needs.
  V(b, 190, 9, 224, true);

  // ---- Compensation form ----
  f.Logo = Imagem(b, 194, 8, 174, 36, false);
  f.NumeroBanco = Campo(b, 372, 18, 64, 25, 24, B, C);
  f.LinhaDigitavel = Legenda(b, 440, 22, 738, 19, 16, {}, B);
  Rotulo(b, 194, 50, 77, u"Local de Pagamento", B);
  f.LocalPagamento = Memo(b, 277, 50, 480, 12, 9, true);
  Rotulo(b, 788, 50, 53, u"Vencimento", B);
  f.Vencimento = Campo(b, 873, 49, 121, 13, 12, B, R);
  // Beneficiary and address start 2 px right of the drawing: the bold caption is wider than drawn.
  Rotulo(b, 194, 65, 46, u"Beneficiário", B);
  f.Cedente = Campo(b, 243, 64, 520, 13, 9);
  e->lTertxtEndCedente = Memo(b, 243, 75, 520, 10, 9, true);
  Rotulo(b, 788, 66, 53, u"Ag./Cód. Ben.", B);
  f.CodigoCedente = Campo(b, 873, 66, 121, 14, 12, false, R);
  Rotulo(b, 194, 87, 77, u"Data do Documento", B);
  Rotulo(b, 327, 87, 90, u"Número do Documento", B);
  Rotulo(b, 460, 87, 49, u"Espécie Doc.", B);
  Rotulo(b, 534, 87, 24, u"Aceite", B);
  Rotulo(b, 617, 87, 90, u"Data do Processamento", B);
  Rotulo(b, 788, 87, 48, u"Nosso Núm.", B);
  f.DataDocumento = Campo(b, 194, 97, 124, 13, 12, false, R);
  f.NumeroDocumento = Campo(b, 327, 97, 122, 13, 12, false, C);
  f.EspecieDoc = Campo(b, 460, 97, 60, 13, 12, false, R);
  f.Aceite = Campo(b, 534, 97, 66, 13, 12, false, R);
  f.DataProcessamento = Campo(b, 617, 97, 124, 13, 12, false, C);
  f.NossoNumero = Campo(b, 832, 97, 162, 13, 12, B, R);
  // Clear of the cut line left of it.
  Rotulo(b, 195, 114, 55, u"Uso do Banco", B);
  Rotulo(b, 326, 114, 31, u"Carteira", B);
  Rotulo(b, 390, 114, 27, u"Moeda", B);
  Rotulo(b, 461, 114, 45, u"Quantidade", B);
  Rotulo(b, 617, 114, 20, u"Valor");
  Rotulo(b, 788, 113, 96, u"( = ) Valor do Documento", B);
  f.UsoBanco = Campo(b, 248, 113, 70, 13, 12, false, R);
  f.Carteira = Campo(b, 355, 113, 29, 13, 12, false, R);
  f.Especie = Campo(b, 421, 113, 27, 13, 12, false, R);
  Campo(b, 507, 113, 94, 13, 12, false, R);  // quantity, left for the bank
  Campo(b, 654, 113, 87, 13, 12, false, R);  // value per unit
  f.Valor = Campo(b, 916, 113, 78, 13, 12, B, R);
  Memo(b, 194, 128, 491, 10, 8, false)->SetText(u"Instruções (Texto de responsabilidade do beneficiário.)");
  f.Instrucoes = Memo(b, 195, 137, 572, 46, 8, true, u"Courier New");
  f.Instrucoes->Font.Bold = true;
  Rotulo(b, 788, 129, 102, u"( - ) Desconto / Abatimento", B);
  Campo(b, 949, 129, 45, 12, 12, false, R);  // discount, left for the bank
  Rotulo(b, 788, 144, 81, u"( - ) Outras Deducoes", B);
  Rotulo(b, 788, 158, 92, u"( + ) Mora / Multa / Juros", B);
  Campo(b, 915, 157, 79, 12, 12, false, R);
  Rotulo(b, 788, 172, 89, u"( + ) Outros Acrescimos", B);
  Rotulo(b, 788, 186, 73, u"( = ) Valor Cobrado", B);
  Campo(b, 894, 186, 100, 12, 12, false, R);
  Rotulo(b, 788, 201, 45, u"CPF / CNPJ", B);
  f.DocumentoPagador = Campo(b, 865, 199.5, 129, 13, 12, B, R);
  Rotulo(b, 788, 212, 63, u"Código de Baixa", B);
  Campo(b, 950, 210, 37, 12, 12);  // write-off code, left for the bank
  // Name, address and guarantor of the payer down to the rule above the barcode. The guarantor
  // starts after its caption, which at this size is wider than the 62 px it was drawn in.
  p = Pilha(b, 194, 185, 566, 38);
  e->lTertxtNomePagador = Memo(p, 243, 185, 517, 12, 11, dado::Sacado);
  Legenda(p, 194, 185, 43, 12, 11, u"Pagador");
  e->lTertxtEndPagador = Memo(p, 243, 197, 517, 12, 11, dado::EnderecoSacado);
  e->lTertxtNomeSacado = Memo(p, 288, 209, 472, 12, 11, dado::Avalista);
  Legenda(p, 194, 209, 62, 12, 11, u"Beneficiário Final:");
  // 13 mm high, as the banks' manuals ask, 1 mm below the rule over them and 1 mm above the
  // printed band's edge.
  f.Barras = Barras(b, 202, kTopoBarras, kLarguraBarras, 13 * RLPixelsPorMM);
  f.Barras->Ratio = 2;
  // 5 mm right of the bars' end, clear of their quiet zone.
  Rotulo(b, 823, 231, 156, u"Autent.Mecânica - Ficha de Compensação", B);
  H(b, 63.5, 196, 994);
  H(b, 85.5, 194, 994);
  H(b, 111.5, 194, 994);
  H(b, 127.5, 194, 994);
  H(b, 142.5, 774, 994);
  H(b, 156.5, 774, 994);
  H(b, 170.5, 774, 994);
  H(b, 183.5, 194, 994);
  H(b, 199.5, 774, 994);
  H(b, 224, 194, 994);
  V(b, 323.5, 85, 128);
  V(b, 371.5, 10, 46);
  V(b, 387.5, 111, 128);
  V(b, 436.5, 11, 47);
  V(b, 455.5, 85, 128);
  V(b, 528.5, 85, 112);
  V(b, 607.5, 85, 128);
  V(b, 774.5, 48, 224);
}

void TZuvoBoletoFCReportFr::RLBand7BeforePrint() {
  TZuvoBanco& banco = Boleto().Banco();
  TZuvoTitulo& t = GetZuvoTitulo();
  Ficha& f = e->Ter;
  PreencherFicha(f, t);
  f.Barras->Width = kLarguraBarras * fEscala;
  CarregarLogoBanco(e->lTerImgBanco2);
  e->lTertxtNomePagador->SetText(t.Sacado().NomeSacado());
  e->lTertxtEndPagador->SetText(EnderecoSacado(t));
  const std::u16string avalista = LinhaAvalista(t);
  const std::u16string enderecoAvalista = EnderecoAvalista(t);
  e->lTertxtNomeSacado->SetText(avalista.empty() ? std::u16string() : avalista + u" " + enderecoAvalista);
  e->lTertxtNomeSacado->Dados = {{dado::Avalista, avalista}, {dado::EnderecoAvalista, enderecoAvalista}};
  e->lTertxtOrientacoesBanco->SetText(banco.OrientacoesBanco().Text());
  // The stub repeats the form's texts.
  e->lTertxtParcela->Caption = IntToStrZero(t.Parcela(), 3) + u" /";
  e->lTertxtTotPar->Caption = IntToStrZero(t.TotalParcelas(), 3);
  e->lTertxtDataVencimento2->Caption = f.Vencimento->Caption;
  e->lTertxtCodCedente2->Caption = f.CodigoCedente->Caption;
  e->ltertxtValorDocumento2->Caption = f.Valor->Caption;
  e->lTertxtNumeroDocumento2->Caption = f.NumeroDocumento->Caption;
  e->lTertxtNossoNumero2->Caption = f.NossoNumero->Caption;
  e->lTertxtNomePagador2->SetText(t.Sacado().NomeSacado());
  e->lTertxtCpfCnpjPagador2->SetText(f.DocumentoPagador->Caption);
  const std::u16string endereco = EnderecoCurtoCedente();
  e->lTertxtEndCedente->SetText(endereco);
  e->lTerMemoCedente->SetText(LinhaCedente() + u" " + endereco);
  e->lTerMemoCedente->Dados = {{dado::Cedente, LinhaCedente()}, {dado::EnderecoCedente, endereco}};
}

}  // namespace tavro
