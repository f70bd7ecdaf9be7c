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
}  // namespace

void TZuvoBoletoFCReportFr::CriarLayoutTermica() {
  TRLReport& r = Relatorio(fLayoutTermica, u"LayoutTermica", 270, 80, 2, 2, 2, 0, 11, u"MS Sans Serif");
  e->txtSwHouse80mm = TextoLateral(r, 8, 195, 80);
  LigarEventos(r, e->txtSwHouse80mm);

  TRLBand* b = e->RLBand7 = Banda(r, 8, 1004, 294, u"RLBand7");
  b->BeforePrint = [this](bool&) { RLBand7BeforePrint(); };
  Ficha& f = e->Ter;
  f.Banda = b;
  e->lTerImgBanco2 = Imagem(b, 10, 8, 158, 42, true);
  f.Logo = Imagem(b, 172, 11, 174, 38, false);
  f.NumeroBanco = Campo(b, 350, 23, 64, 25, 24, B, C);
  f.LinhaDigitavel = Legenda(b, 418, 27, 738, 19, 16, {}, B);
  Rotulo(b, 10, 51, 28, u"Parcela", B);
  Rotulo(b, 92, 51, 46, u"Vencimento", B);
  f.Vencimento = Campo(b, 851, 53, 121, 13, 12, B, R);
  Rotulo(b, 172, 54, 77, u"Local de Pagamento", B);
  f.LocalPagamento = Memo(b, 255, 54, 442, 12, 9, true);
  Rotulo(b, 766, 54, 53, u"Vencimento", B);
  e->lTertxtParcela = Legenda(b, -8, 60, 69, 14, 11, {}, false, R);
  // A blank's width after the installment and its slash.
  e->lTertxtTotPar = Legenda(b, 63, 60, 13, 14, 11, {});
  // The stub's texts end 1 mm left of its cut line.
  e->lTertxtDataVencimento2 = Campo(b, 88, 60, 78, 13, 11, B, C);
  // Beneficiary and address start 2 px right of the drawing: the bold caption is wider than drawn.
  f.Cedente = Campo(b, 221, 69, 477, 13, 9);
  Rotulo(b, 172, 70, 46, u"Beneficiário", B);
  f.CodigoCedente = Campo(b, 851, 72, 121, 14, 12, false, R);
  Rotulo(b, 766, 74, 53, u"Ag./Cód. Ben.", B);
  e->lTertxtCodCedente2 = Campo(b, 60, 78, 106, 13, 9, false, R);
  Rotulo(b, 10, 79, 53, u"Ag./Cód. Ben.", B);
  e->lTertxtEndCedente = Memo(b, 221, 80, 477, 10, 9, true);
  Campo(b, 29, 90, 34, 13, 11, B, C, u"R$");
  Rotulo(b, 512, 91, 24, u"Aceite", B);
  Rotulo(b, 595, 91, 90, u"Data do Processamento", B);
  Rotulo(b, 10, 92, 18, u"Esp.", B);
  Rotulo(b, 172, 92, 77, u"Data do Documento", B);
  Rotulo(b, 305, 92, 90, u"Número do Documento", B);
  Rotulo(b, 438, 92, 49, u"Espécie Doc.", B);
  Rotulo(b, 766, 93, 48, u"Nosso Núm.", B);
  f.DataDocumento = Campo(b, 172, 102, 124, 14, 12, false, R);
  f.NumeroDocumento = Campo(b, 305, 102, 122, 14, 12, false, C);
  f.Aceite = Campo(b, 512, 102, 66, 14, 12, false, R);
  e->ltertxtValorDocumento2 = Campo(b, 72, 103, 94, 13, 11, B, R);
  f.EspecieDoc = Campo(b, 438, 103, 60, 13, 12, false, R);
  f.DataProcessamento = Campo(b, 595, 103, 124, 13, 12, false, C);
  f.NossoNumero = Campo(b, 810, 103, 162, 14, 12, B, R);
  Rotulo(b, 10, 106, 63, u"(=)Valor do Doc.", B);
  f.Especie = Campo(b, 399, 120, 27, 14, 12, false, R);
  Rotulo(b, 766, 120, 96, u"( = ) Valor do Documento", B);
  f.Valor = Campo(b, 894, 120, 78, 14, 12, B, R);
  f.UsoBanco = Campo(b, 226, 121, 70, 13, 12, false, R);
  f.Carteira = Campo(b, 333, 121, 29, 13, 12, false, R);
  Campo(b, 485, 121, 94, 13, 12, false, R);  // quantity, left for the bank
  Campo(b, 632, 121, 87, 13, 12, false, R);  // value per unit
  Rotulo(b, 10, 122, 52, u"(-)Desc./Abat.", B);
  // Clear of the cut line left of it.
  Rotulo(b, 173, 122, 55, u"Uso do Banco", B);
  Rotulo(b, 304, 122, 31, u"Carteira", B);
  Rotulo(b, 368, 122, 27, u"Moeda", B);
  Rotulo(b, 439, 122, 45, u"Quantidade", B);
  Rotulo(b, 595, 122, 20, u"Valor");
  Rotulo(b, 10, 136, 55, u"(+)Mora/Multa", B);
  Memo(b, 172, 136, 491, 10, 8, false)->SetText(u"Instruções (Texto de responsabilidade do beneficiário.)");
  Campo(b, 927, 137, 45, 12, 12, false, R);  // discount, left for the bank
  Rotulo(b, 766, 138, 102, u"( - ) Desconto / Abatimento", B);
  f.Instrucoes = Memo(b, 173, 145, 572, 50, 8, true, u"Courier New");
  f.Instrucoes->Font.Bold = true;
  Rotulo(b, 10, 152, 67, u"(=)Valor Cobrado", B);
  Rotulo(b, 766, 154, 81, u"( - ) Outras Deducoes", B);
  Rotulo(b, 10, 168, 41, u"Núm. Doc.", B);
  e->lTertxtNumeroDocumento2 = Campo(b, 54, 168, 112, 12, 9, false, R);
  Campo(b, 893, 168, 79, 12, 12, false, R);
  Rotulo(b, 766, 169, 92, u"( + ) Mora / Multa / Juros", B);
  e->lTertxtNossoNumero2 = Campo(b, 53, 184, 113, 12, 9, false, R);
  Rotulo(b, 10, 185, 48, u"Nosso Núm.", B);
  Rotulo(b, 766, 185, 89, u"( + ) Outros Acrescimos", B);
  // The stub's beneficiary, payer and bank guidance take the room down to its captions: a long
  // text takes more lines and moves the ones below down. Beside the barcode the stub ends at 160:
  // a bank's reader needs 5 mm clear left of the bars, so every line of it keeps to that width.
  TRLPilha* p = Pilha(b, 10, 198, 150, 82);
  e->lTerMemoCedente = Memo(p, 10, 198, 150, 32, 8, dado::Cedente, B);
  e->lTertxtNomePagador2 = Memo(p, 10, 229, 150, 15, 8, dado::Sacado, B);
  e->lTertxtCpfCnpjPagador2 = Memo(p, 10, 243, 150, 11, 8, dado::DocumentoSacado, B);
  // Three lines of the bank's guidance did not fit above the stub's two captions, and the second
  // caption ran over the cut line: the captions sit at the band's foot, the guidance takes the room
  // they left, and the second caption keeps to the stub.
  e->lTertxtOrientacoesBanco = Memo(p, 10, 254, 150, 27, 7, dado::Orientacoes, B);
  // Name, address and guarantor of the payer down to the rule above the barcode. The guarantor
  // starts after its caption, which at this size is wider than the 62 px it was drawn in.
  p = Pilha(b, 172, 199, 566, 40);
  e->lTertxtNomePagador = Memo(p, 221, 199, 517, 12, 11, dado::Sacado);
  Legenda(p, 172, 199, 43, 12, 11, u"Pagador");
  e->lTertxtEndPagador = Memo(p, 221, 211, 517, 12, 11, dado::EnderecoSacado);
  e->lTertxtNomeSacado = Memo(p, 266, 224, 472, 14, 11, dado::Avalista);
  Legenda(p, 172, 223, 62, 12, 11, u"Beneficiário Final:");
  Rotulo(b, 766, 201, 73, u"( = ) Valor Cobrado", B);
  Campo(b, 872, 201, 100, 12, 12, false, R);
  f.DocumentoPagador = Campo(b, 843, 215, 129, 14, 12, B, R);
  Rotulo(b, 766, 216, 45, u"CPF / CNPJ", B);
  Campo(b, 928, 228, 37, 16, 12);  // write-off code, left for the bank
  Rotulo(b, 766, 230, 63, u"Código de Baixa", B);
  // 13 mm high, as the banks' manuals ask: the band runs 3 px further down the strip for it.
  f.Barras = Barras(b, 176, 244, 641, 13 * RLPixelsPorMM);
  f.Barras->Ratio = 2;
  // 5 mm right of the bars' end, clear of their quiet zone.
  Rotulo(b, 833, 248, 156, u"Autent.Mecânica - Ficha de Compensação", B);
  Rotulo(b, 10, 281, 73, u"Recibo do Pagador", B);
  Campo(b, 87, 281, 73, 10, 8, B, TRLAlign::taLeft, u"Autenticar no Verso");
  H(b, 68.5, 174, 972);
  H(b, 76.5, 10, 168);
  H(b, 90.5, 10, 972);
  H(b, 102.5, 10, 168);
  H(b, 119.5, 10, 972);
  H(b, 135.5, 8, 972);
  H(b, 150.5, 10, 168);
  H(b, 152.5, 752, 972);
  H(b, 165.5, 10, 168);
  H(b, 167.5, 753, 971);
  H(b, 182.5, 10, 168);
  H(b, 183.5, 760, 972);
  H(b, 197, 10, 876);
  H(b, 214.5, 752, 972);
  // 1 mm above the bars, which touched it.
  H(b, 240, 174, 972);
  V(b, 88.5, 49, 74);
  V(b, 88.5, 91, 103);
  // The cut between stub and form stops above the barcode, 2.6 mm from the bars' start: it would
  // take the quiet zone a bank's reader needs.
  V(b, 170, 11, 240, true);
  V(b, 301.5, 90, 136);
  V(b, 349.5, 15, 51);
  V(b, 365.5, 118, 135);
  V(b, 414.5, 16, 52);
  V(b, 433.5, 90, 136);
  V(b, 506.5, 90, 120);
  V(b, 585.5, 90, 136);
  V(b, 752.5, 55, 240);
}

void TZuvoBoletoFCReportFr::RLBand7BeforePrint() {
  TZuvoBanco& banco = Boleto().Banco();
  TZuvoTitulo& t = GetZuvoTitulo();
  Ficha& f = e->Ter;
  PreencherFicha(f, t);
  f.Barras->Width = 641 * fEscala;
  CarregarLogoBanco(e->lTerImgBanco2);
  e->lTertxtNomePagador->SetText(t.Sacado().NomeSacado());
  e->lTertxtEndPagador->SetText(EnderecoSacado(t));
  const std::u16string avalista = LinhaAvalista(t);
  e->lTertxtNomeSacado->SetText(avalista.empty() ? std::u16string() : avalista + u" " + EnderecoAvalista(t));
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
}

}  // namespace tavro
