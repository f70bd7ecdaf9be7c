// The standard report LayoutBoleto: the optional delivery receipts and PIX block, the payer's
// receipt and the compensation form with the barcode.

#include "core/boleto.h"
#include "print/boletofcreport.h"
#include "print/boletofcreportfr.h"
#include "print/boletofcreportfr_elementos.h"
#include "util/files.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

namespace {
constexpr TRLAlign C = TRLAlign::taCenter;
constexpr TRLAlign R = TRLAlign::taRight;
constexpr TRLAlign L = TRLAlign::taLeft;
constexpr bool B = true;  // bold
}  // namespace

// Creates five bands and gives each its own BeforePrint handler, which writes the current title's
// texts into the controls kept in e. Coordinates are relative to the band, so a band can change
// place without its boxes being renumbered. RLBand2 takes most of its texts from the labels of
// RLBand1, so RLBand1 has to be filled first for every title.
void TZuvoBoletoFCReportFr::CriarLayoutBoleto() {
  TRLReport& r = Relatorio(fLayoutBoleto, u"LayoutBoleto", 210, 297, 4, 5, 3, 5, 11, u"MS Sans Serif");
  // Has to exist before LigarEventos, which receives it as an argument.
  e->txtSwHouse = TextoLateral(r, 3, 706);
  LigarEventos(r, e->txtSwHouse);

  // ---- rlbndComprovanteEntrega2: second delivery receipt ----
  TRLBand* b = e->rlbndComprovanteEntrega2 = Banda(r, 15, 768, 203);
  // The handler ignores the bool& it is given, so it fills the band but does not decide through
  // that flag whether the band prints. The same holds for the other four bands. The lambda
  // captures this, so the report must not print after this object is gone.
  b->BeforePrint = [this](bool&) { rlbndComprovanteEntrega2BeforePrint(); };
  e->imgBanco5 = Imagem(b, 1, 3, 179, 38, false);
  Campo(b, 291, 3, 476, 18, 11, false, R, u"Comprovante de Entrega");
  e->txtNumeroBanco5 = Campo(b, 183, 12, 102, 29, 30, B, C);
  e->txtLinhaDigitavelComprovanteRec = Campo(b, 291, 23, 473, 19, 16);
  Rotulo(b, 4, 46, 42, u"Beneficiário");
  // The beneficiary and the payer, each a name and an address, share the room down to the rule
  // under the payer: a long one takes more lines and moves the payer, its caption and the rule
  // between them down.
  TRLPilha* p = Pilha(b, 0, 46, 336, 82);
  // Boxes inside the pile keep band coordinates: the pile starts at 46 and so does this memo. The
  // payer's memo ends at 83 + 45 = 128, which is also the pile's end, 46 + 82, right above the
  // rule at 128.5.
  e->rlmCedente5 = Memo(p, 48, 46, 286, 34, 9, dado::Cedente);
  e->rlmCedente5->Continuo = true;
  e->rlmPagador5 = Memo(p, 37, 83, 297, 45, 9, dado::Sacado);
  e->rlmPagador5->Continuo = true;
  // The rule and the payer's caption are added to p rather than b, because only what belongs to
  // the pile moves down with a long beneficiary. The beneficiary's own caption is on the band and
  // stays at 46.
  H(p, 81.5, 0, 336);
  Legenda(p, 4, 83, 31, 10, 8, u"Pagador");
  Rotulo(b, 341, 46, 219, u"Motivo de nao entrega. (Para uso da empresa entregadora)", B);
  Rotulo(b, 574, 46, 41, u"Vencimento");
  e->txtDataVencimento5 = Campo(b, 621, 48, 126, 13, 11, B, R);
  Rotulo(b, 358, 59, 48, u"[   ] Mudou-se");
  Rotulo(b, 450, 59, 43, u"[   ] Falecido");
  Rotulo(b, 574, 65, 53, u"Nosso Número");
  Rotulo(b, 358, 72, 48, u"[   ] Recusado");
  Rotulo(b, 450, 72, 90, u"[   ] Não existe nº. indicado");
  e->txtNossoNumero5 = Campo(b, 575, 74, 172, 13, 9, false, R);
  Rotulo(b, 358, 85, 62, u"[   ] Desconhecido");
  Rotulo(b, 450, 85, 86, u"[   ] Endereço insuficiente");
  Rotulo(b, 574, 90, 70, u"Valor do Documento");
  e->txtValorDocumento5 = Campo(b, 644, 93, 103, 13, 9, B, R);
  Rotulo(b, 358, 98, 41, u"[   ] Ausente");
  Rotulo(b, 450, 98, 96, u"[   ] Outros (anotar no verso)");
  Rotulo(b, 574, 110, 93, u"( - ) Desconto / Abatimento");
  Rotulo(b, 358, 111, 64, u"[   ] Não procurado");
  // The handler of this band gives no caption to the discount, to the late charges below or to the
  // amount charged, so these boxes stay empty on the receipt.
  e->txtDesconto4 = Campo(b, 667, 113, 80, 13, 9, false, R);
  Rotulo(b, 574, 129, 87, u"( + ) Mora / Multa / Juros");
  Rotulo(b, 3, 130, 69, u"Data do Documento");
  Rotulo(b, 80, 130, 79, u"Número do Documento");
  Rotulo(b, 172, 130, 29, u"Espécie");
  Rotulo(b, 218, 130, 103, u"Agencia / Codigo Beneficiário");
  Rotulo(b, 339, 130, 18, u"Data");
  Rotulo(b, 406, 130, 38, u"Assinatura");
  e->txtMoraMulta5 = Campo(b, 665, 132, 82, 13, 9, false, R);
  e->txtDataDocumento5 = Campo(b, 9, 143, 66, 13, 9, B);
  e->txtNumeroDocumento5 = Campo(b, 79, 143, 88, 13, 9, B, C);
  e->txtEspecie5 = Campo(b, 172, 143, 39, 13, 9, B, C);
  // Starts with an empty text, since the code depends on the title and arrives in the handler.
  e->txtCodigoCedente5 = Legenda(b, 218, 143, 103, 11, 9, {}, B);
  Rotulo(b, 574, 148, 85, u"( + ) Outros Acrescimos");
  Legenda(b, 4, 158, 89, 12, 9, u"Recebemos o Titulo ");
  Rotulo(b, 172, 158, 18, u"Data");
  Rotulo(b, 248, 158, 38, u"Assinatura");
  Rotulo(b, 458, 158, 82, u"Data do Processamento");
  Rotulo(b, 574, 167, 68, u"( = ) Valor Cobrado");
  e->txtDataProcessamento5 = Campo(b, 460, 169, 109, 15, 9, B);
  e->txtValorCobrado4 = Campo(b, 648, 170, 99, 13, 9, false, R);
  Legenda(b, 4, 171, 132, 11, 9, u"com as características acima", B);
  // The cut line lies 7 units below the top given to Tesoura, here 187 and 194, and in RLBand1 398
  // and 405. Move the two together or the scissors leave the line.
  Tesoura(b, 0, 187);
  // H takes a height and then a left and right end; V takes a horizontal position and then a top
  // and bottom end. H(b, 64, 570, 764) thus rules only the right-hand column, whose left edge is
  // V(b, 570.5, 44, 185). The rules are independent of the fields, so moving a row means changing
  // its captions, values and rules together.
  H(b, 44.5, 0, 763);
  H(b, 64, 570, 764);
  H(b, 89, 570, 764);
  H(b, 109, 570, 764);
  H(b, 128, 570, 764);
  H(b, 128.5, 0, 571);
  H(b, 147, 570, 764);
  H(b, 156.5, 0, 571);
  H(b, 166, 570, 764);
  H(b, 184.5, 0, 763);
  H(b, 194, 0, 763, true);
  V(b, 77.5, 128, 157);
  V(b, 169, 128, 185);
  V(b, 181.5, 3, 44);
  V(b, 215, 128, 157);
  V(b, 245, 156, 185);
  V(b, 285.5, 3, 44);
  V(b, 335.5, 45, 157);
  V(b, 403, 128, 157);
  V(b, 456, 156, 185);
  V(b, 570.5, 44, 185);

  // ---- RLBandPix: PIX block; its labels are opaque, filled white ----
  b = e->RLBandPix = Banda(r, 15, 768, 205);
  b->BeforePrint = [this](bool&) { RLBandPixBeforePrint(); };
  H(b, 70, 5, 768, true);
  H(b, 103.5, 577, 750);
  H(b, 162.5, 577, 750);
  H(b, 194, 0, 763, true);
  V(b, 577.5, 104, 163);
  V(b, 749.5, 104, 163);
  e->txtCedentePix = Campo(b, 15, 20, 527, 16, 13, B);
  e->txtCNPJCedentePix = Campo(b, 546, 20, 183, 16, 13, B, R);
  e->txtEnderecoPIX = Campo(b, 17, 42, 739, 13, 11);
  e->imgQRCodePix = Imagem(b, 451, 75, 100, 100, true);
  Legenda(b, 600, 112, 129, 16, 13, u"Valor do Documento", B, R);
  // Empty until RLBandPixBeforePrint writes the amount, currency sign included.
  e->txtValorPix = Legenda(b, 665, 136, 67, 22, 19, {}, B, R);
  Legenda(b, 3, 162, 173, 13, 11, u"Pague esta cobrança com PIX", B, R);
  Rotulo(b, 11, 178, 103, u"Pague esta cobrança com PIX");
  // Runs after the last label has been added, because it visits only the controls the band holds
  // at this moment; a label created below it would stay transparent. The cast gives null for a
  // control that is not a label, and that control is left as it is.
  for (const auto& c : b->Controls())
    if (auto* l = dynamic_cast<TRLLabel*>(c.get())) l->Transparent = false;

  // ---- RLBand4: delivery receipt ----
  b = e->RLBand4 = Banda(r, 15, 768, 203);
  b->BeforePrint = [this](bool&) { RLBand4BeforePrint(); };
  e->imgBanco4 = Imagem(b, 1, 3, 179, 38, false);
  // The one picture of this band that depends on the title and not on the bank, which is why the
  // handler clears it before each load.
  e->imgLogoEmpresaBoleto = Imagem(b, 637, 3, 125, 39, true);
  e->txtNumeroBanco4 = Campo(b, 183, 12, 102, 29, 30, B, C);
  Campo(b, 291, 12, 192, 18, 16, false, R, u"Comprovante de Entrega");
  Rotulo(b, 4, 46, 42, u"Beneficiário");
  Rotulo(b, 289, 46, 103, u"Agencia / Codigo Beneficiário");
  Rotulo(b, 496, 46, 219, u"Motivo de nao entrega. (Para uso da empresa entregadora)", B);
  // Names start beside their captions, with the room of two lines down to the rule.
  e->txtNomeCedente4 = Campo(b, 50, 47, 234, 24, 9);
  e->txtNomeCedente4->Dado = dado::Cedente;
  e->txtCodigoCedente4 = Campo(b, 289, 57, 168, 13, 9, false, R);
  Rotulo(b, 466, 64, 48, u"[   ] Mudou-se");
  Rotulo(b, 560, 64, 41, u"[   ] Ausente");
  Rotulo(b, 655, 64, 90, u"[   ] Não existe nº. indicado");
  Rotulo(b, 4, 73, 31, u"Pagador");
  Rotulo(b, 289, 73, 53, u"Nosso Número");
  e->txtNomeSacado4 = Campo(b, 38, 74, 246, 24, 9, B);
  e->txtNomeSacado4->Dado = dado::Sacado;
  e->txtNossoNumero4 = Campo(b, 289, 84, 168, 13, 9, false, R);
  Rotulo(b, 466, 88, 48, u"[   ] Recusado");
  Rotulo(b, 560, 88, 64, u"[   ] Não procurado");
  Rotulo(b, 655, 88, 86, u"[   ] Endereço insuficiente");
  Rotulo(b, 4, 100, 41, u"Vencimento");
  Rotulo(b, 80, 100, 79, u"Número do Documento");
  Rotulo(b, 231, 100, 29, u"Espécie");
  Rotulo(b, 289, 100, 70, u"Valor do Documento");
  Rotulo(b, 466, 112, 62, u"[   ] Desconhecido");
  Rotulo(b, 560, 112, 43, u"[   ] Falecido");
  Rotulo(b, 655, 112, 96, u"[   ] Outros (anotar no verso)");
  e->txtDataVencimento4 = Campo(b, 9, 113, 66, 13, 9, B);
  e->txtNumeroDocumento4 = Campo(b, 80, 113, 145, 13, 9, B);
  e->txtEspecie4 = Campo(b, 231, 113, 53, 13, 9, B);
  e->txtValorDocumento4 = Campo(b, 289, 113, 168, 13, 9, B);
  Legenda(b, 4, 130, 89, 12, 9, u"Recebemos o Titulo ");
  Rotulo(b, 169, 130, 18, u"Data");
  Rotulo(b, 256, 130, 38, u"Assinatura");
  Rotulo(b, 463, 130, 18, u"Data");
  Rotulo(b, 553, 130, 38, u"Assinatura");
  Legenda(b, 4, 143, 132, 11, 9, u"com as características acima", B);
  Rotulo(b, 4, 158, 70, u"Local de Pagamento");
  Rotulo(b, 642, 158, 82, u"Data do Processamento");
  // A plain field here, whereas the payer's receipt and the compensation form use a memo for the
  // same text. The handler therefore sets Caption and not SetText.
  e->lblLocalPagto4 = Campo(b, 9, 169, 496, 15, 9, B);
  e->txtDataProcessamento4 = Campo(b, 644, 169, 109, 15, 9, B);
  Tesoura(b, 0, 187);
  H(b, 44.5, 0, 763);
  H(b, 71.5, 0, 460);
  H(b, 98.5, 0, 460);
  H(b, 128.5, 0, 763);
  H(b, 156.5, 0, 763);
  H(b, 184.5, 0, 763);
  H(b, 194, 0, 763, true);
  V(b, 77.5, 99, 128);
  V(b, 166, 128, 157);
  V(b, 181.5, 3, 44);
  V(b, 228, 99, 128);
  V(b, 253, 128, 157);
  V(b, 285.5, 3, 129);
  V(b, 460.5, 44, 157);
  V(b, 547, 128, 157);
  V(b, 640, 156, 185);

  // ---- RLBand1: payer's receipt ----
  b = e->RLBand1 = Banda(r, 15, 768, 407);
  // What this handler writes is printed twice: RLBand2BeforePrint copies the captions and lines
  // into the compensation form. A field dropped or renamed here must be followed there.
  b->BeforePrint = [this](bool&) { RLBand1BeforePrint(); };
  e->imgBanco2 = Imagem(b, 1, 3, 179, 38, false);
  e->txtNumeroBanco2 = Campo(b, 184, 12, 102, 29, 30, B, C);
  Campo(b, 289, 19, 465, 18, 16, false, R, u"Recibo do Pagador");
  Rotulo(b, 4, 45, 70, u"Local de Pagamento");
  Rotulo(b, 574, 50, 41, u"Vencimento");
  e->lblLocalPagto = Memo(b, 9, 54, 557, 12, 9, true);
  e->txtDataVencimento2 = Campo(b, 575, 57, 172, 13, 12, B, R);
  e->txtNomeCedente2 = Campo(b, 49, 72, 519, 14, 9);
  Rotulo(b, 4, 73, 44, u"Beneficiário");
  Rotulo(b, 574, 74, 103, u"Agência / Código Beneficiário");
  // The memo ends at 83 + 22 = 105, just above the rule at 105.5, so there is no spare height for
  // a longer address. Its twin in the compensation form is equally tight: 93 + 22 = 115 against a
  // rule at 115.5.
  e->txtEndCedente = Memo(b, 51, 83, 503, 22, 9, true);
  e->txtCodigoCedente2 = Campo(b, 575, 87, 172, 14, 12, false, R);
  Rotulo(b, 322, 106, 23, u"Aceite");
  Rotulo(b, 574, 106, 53, u"Nosso Número");
  Rotulo(b, 4, 107, 68, u"Data do Documento");
  Rotulo(b, 127, 107, 79, u"Numero do Documento");
  Rotulo(b, 252, 107, 47, u"Especie Doc.");
  Rotulo(b, 399, 107, 82, u"Data do Processamento");
  e->txtNossoNumero2 = Campo(b, 575, 115, 172, 15, 12, false, R);
  e->txtDataDocumento2 = Campo(b, 4, 116, 120, 14, 12, false, C);
  e->txtDataProcessamento2 = Campo(b, 399, 116, 124, 14, 12, false, C);
  e->txtNumeroDocumento2 = Campo(b, 127, 117, 122, 13, 12, false, C);
  e->txtEspecieDoc2 = Campo(b, 252, 117, 68, 13, 12, false, C);
  e->txtAceite2 = Campo(b, 322, 117, 66, 13, 12, false, C);
  Rotulo(b, 4, 131, 49, u"Uso do Banco");
  Rotulo(b, 127, 131, 30, u"Carteira");
  // Clear of the rule left of it, which its first letter touched at 188.
  Rotulo(b, 190, 131, 29, u"Especie");
  Rotulo(b, 252, 131, 40, u"Quantidade");
  Rotulo(b, 574, 133, 87, u"( = ) Valor do Documento");
  Rotulo(b, 399, 135, 20, u"Valor");
  e->txtCarteira2 = Campo(b, 127, 140, 58, 13, 12, false, C);
  e->txtUsoBanco2 = Campo(b, 4, 141, 120, 12, 12, false, C);
  e->txtEspecie2 = Campo(b, 190, 141, 58, 14, 12, false, C);
  // Neither the quantity nor the value per unit is set by RLBand1BeforePrint, so both boxes print
  // blank.
  e->txtQuantidade2 = Campo(b, 252, 141, 140, 14, 12, false, C);
  e->txtValorDocumento2 = Campo(b, 575, 144, 172, 13, 12, B, R);
  e->txtValorMoeda2 = Campo(b, 399, 145, 124, 13, 12, false, C);
  Memo(b, 4, 161, 461, 13, 8, false)->SetText(u"Instruções (Texto de responsabilidade do beneficiário.)");
  Rotulo(b, 573, 162, 49, u"( - ) Desconto");
  // Spans nearly the whole left side, to 4 + 560 = 564 of the 570.5 available, because this band
  // has no QR code. The compensation form shows the same lines in a box only 454 wide.
  e->txtInstrucoes2 = Memo(b, 4, 171, 560, 116, 11, true, u"Courier New");
  e->txtDesconto2 = Campo(b, 575, 171, 172, 16, 12, false, R);
  Rotulo(b, 575, 188, 120, u"( - ) Outras Deducoes / Abatimento");
  Rotulo(b, 574, 215, 87, u"( + ) Mora / Multa / Juros");
  e->txtMoraMulta2 = Campo(b, 575, 225, 172, 14, 12, false, R);
  Rotulo(b, 575, 242, 84, u"( + ) Outros Acrescimos");
  Rotulo(b, 575, 268, 68, u"( = ) Valor Cobrado");
  e->txtValorCobrado2 = Campo(b, 575, 276, 172, 13, 12, false, R);
  e->lblPagador2 = Legenda(b, 3, 292, 46, 14, 11, u"Pagador:");
  e->txtNomePagador2 = Campo(b, 53, 292, 514, 12, 11);
  Rotulo(b, 573, 292, 45, u"CPF / CNPJ");
  e->txtCpfCnpjPagador2 = Campo(b, 574, 304, 181, 14, 12);
  e->txtEndPagador2 = Campo(b, 53, 306, 514, 12, 11);
  e->txtReferencia2 = Campo(b, 638, 318, 116, 14, 12);
  e->txtReferencia2->Visible = false;
  // The caption is split over two labels, with "Final:" at 335 below it, so that each half stands
  // beside one line of the final beneficiary: the name at 321 and the address at 335.
  e->lblSacador2a = Legenda(b, 3, 321, 63, 14, 11, u"Beneficiário");
  e->txtNomeSacadorAval2 = Campo(b, 72, 321, 495, 12, 11);
  Rotulo(b, 574, 323, 57, u"Código de Baixa");
  e->txtCodigoBaixa2 = Campo(b, 574, 334, 181, 14, 12);
  e->lblSacador2b = Legenda(b, 3, 335, 45, 14, 11, u"Final:");
  e->txtEndSacadorAval2 = Campo(b, 72, 335, 495, 14, 11);
  // Separates the bank's guidance from the authentication area. The handler hides it when the bank
  // has no guidance, so that no stray stroke is left beside an empty memo.
  e->rlBarraOrientbanco = Traco(b, 482, 349, 10, 56);
  e->txtOrientacoesBanco = Memo(b, 3, 351, 480, 49, 8, true, u"Arial", C);
  Rotulo(b, 664, 351, 96, u"Autenticação Mecânica");
  Tesoura(b, 0, 398);
  H(b, 44.5, 0, 763);
  H(b, 71.5, 0, 763);
  H(b, 105.5, 0, 763);
  H(b, 130.5, 1, 764);
  H(b, 160.5, 0, 763);
  H(b, 187.5, 570, 763);
  H(b, 213.5, 570, 763);
  H(b, 239.5, 570, 763);
  H(b, 264.5, 570, 763);
  H(b, 290.5, 0, 763);
  H(b, 350, 0, 763);
  H(b, 405, 5, 768, true);
  V(b, 125.5, 106, 162);
  V(b, 181.5, 8, 44);
  V(b, 187.5, 131, 160);
  V(b, 249.5, 105, 162);
  V(b, 287.5, 8, 44);
  V(b, 320.5, 107, 132);
  V(b, 395.5, 105, 161);
  V(b, 570.5, 44, 290);

  // ---- RLBand2: compensation form ----
  b = e->RLBand2 = Banda(r, 15, 768, 425);
  b->BeforePrint = [this](bool&) { RLBand2BeforePrint(); };
  e->imgBanco3 = Imagem(b, 4, 11, 179, 38, false);
  e->txtNumeroBanco3 = Campo(b, 186, 18, 80, 31, 30, B, C);
  e->txtLinhaDigitavel = Campo(b, 270, 30, 488, 19, 17);
  Rotulo(b, 4, 54, 70, u"Local de Pagamento");
  Rotulo(b, 574, 59, 41, u"Vencimento");
  e->txtLocalPagamento3 = Memo(b, 4, 64, 552, 12, 9, true);
  e->txtDataVencimento3 = Campo(b, 574, 67, 172, 13, 12, B, R);
  e->txtNomeCedente3 = Campo(b, 48, 82, 518, 13, 9);
  Rotulo(b, 4, 83, 42, u"Beneficiário");
  Rotulo(b, 574, 85, 103, u"Agência / Código Beneficiário");
  e->txtEndCedente1 = Memo(b, 50, 93, 504, 22, 9, true);
  e->txtCodigoCedente3 = Campo(b, 574, 97, 172, 14, 12, false, R);
  Rotulo(b, 329, 116, 23, u"Aceite");
  Rotulo(b, 403, 116, 82, u"Data do Processamento");
  Rotulo(b, 4, 117, 68, u"Data do Documento");
  Rotulo(b, 131, 117, 79, u"Número do Documento");
  Rotulo(b, 256, 117, 47, u"Espécie Doc.");
  Rotulo(b, 574, 117, 53, u"Nosso Número");
  e->txtDataDocumento3 = Campo(b, 4, 125, 124, 14, 12, false, C);
  e->txtNumeroDocumento3 = Campo(b, 131, 125, 122, 14, 12, false, C);
  e->txtEspecieDoc3 = Campo(b, 256, 125, 68, 13, 12, false, C);
  e->txtAceite3 = Campo(b, 329, 125, 66, 14, 12, false, C);
  e->txtDataProcessamento3 = Campo(b, 403, 125, 124, 13, 12, false, C);
  e->txtNossoNumero3 = Campo(b, 574, 126, 172, 14, 12, false, R);
  Rotulo(b, 4, 142, 49, u"Uso do Banco");
  // The CIP box shares the first column with the bank-use field, which is 84 wide here and not 120
  // as in the payer's receipt: 4 + 84 = 88, exactly where this stroke begins. Widening that field
  // would run it into the CIP.
  e->rlCIP1 = Traco(b, 88, 142, 17, 31);
  e->lblCIP1 = Rotulo(b, 99, 142, 15, u"CIP");
  Rotulo(b, 131, 142, 30, u"Carteira");
  Rotulo(b, 194, 142, 54, u"Espécie Moeda");
  Rotulo(b, 256, 142, 40, u"Quantidade");
  Rotulo(b, 574, 144, 87, u"( = ) Valor do Documento");
  Rotulo(b, 403, 148, 20, u"Valor");
  e->txtUsoBanco3 = Campo(b, 4, 152, 84, 13, 12, false, C);
  e->txtCIP1 = Campo(b, 99, 152, 26, 13, 12, false, C);
  e->txtCarteira3 = Campo(b, 131, 153, 58, 15, 12, false, C);
  e->txtEspecie3 = Campo(b, 194, 154, 58, 14, 12, false, C);
  e->txtValorDocumento3 = Campo(b, 574, 155, 172, 14, 12, B, R);
  Campo(b, 403, 158, 124, 14, 12, false, C);  // txtValorMoeda3, left for the bank
  Campo(b, 256, 159, 140, 13, 12, false, C);  // txtQuantidade3
  Memo(b, 4, 174, 461, 17, 8, false)->SetText(u"Instruções (Texto de responsabilidade do beneficiário.)");
  Rotulo(b, 574, 175, 49, u"( - ) Desconto");
  Campo(b, 650, 180, 96, 12, 12, false, R);  // txtDesconto3
  // Ends at 3 + 454 = 457 to leave room for the QR code, which takes 466 to 556. The font is 9
  // against 11 in the payer's receipt, as the same lines have to fit a smaller box.
  e->txtInstrucoes3 = Memo(b, 3, 184, 454, 105, 9, true, u"Courier New");
  e->imgQrCodePixLayoutBoleto = Imagem(b, 466, 197, 90, 90, true);
  Rotulo(b, 574, 197, 120, u"( - ) Outras Deducoes / Abatimento");
  Rotulo(b, 574, 221, 87, u"( + ) Mora / Multa / Juros");
  Campo(b, 574, 231, 172, 12, 12, false, R);  // txtMoraMulta3
  Rotulo(b, 574, 248, 84, u"( + ) Outros Acrescimos");
  Rotulo(b, 574, 270, 68, u"( = ) Valor Cobrado");
  Campo(b, 574, 279, 172, 12, 12, false, R);  // txtValorCobrado3
  Legenda(b, 3, 293, 43, 14, 11, u"Pagador");
  e->txtNomePagador3 = Campo(b, 53, 293, 514, 14, 11);
  Rotulo(b, 573, 293, 45, u"CPF / CNPJ");
  e->txtCpfCnpjPagador3 = Campo(b, 573, 302, 187, 16, 12);
  e->txtEndPagador3 = Campo(b, 53, 305, 514, 14, 11);
  Legenda(b, 3, 316, 63, 14, 11, u"Beneficiário");
  Campo(b, 638, 316, 121, 16, 12)->Visible = false;  // txtReferencia3
  e->txtNomeSacadorAval3 = Campo(b, 72, 318, 495, 14, 11);
  Rotulo(b, 573, 319, 57, u"Código de Baixa");
  Campo(b, 573, 329, 185, 16, 12);  // txtCodigoBaixa3
  Legenda(b, 3, 330, 45, 14, 11, u"Final:");
  e->txtEndSacadorAval3 = Campo(b, 72, 330, 495, 14, 11);
  // The width given here is replaced by 432 in RLBand2BeforePrint. The height of 58 takes the bars
  // from 350, below the rule at 345.5, to 408, inside the band's 425.
  e->imgCodigoBarra = Barras(b, 0, 350, 414, 58);
  Rotulo(b, 577, 351, 168, u"Autenticação Mecânica - Ficha de Compensação");
  H(b, 53, 0, 763);
  H(b, 81.5, 0, 763);
  H(b, 115.5, 0, 763);
  H(b, 141.5, 0, 763);
  H(b, 173.5, 0, 763);
  H(b, 194.5, 570, 763);
  H(b, 219.5, 570, 763);
  H(b, 243.5, 570, 763);
  H(b, 269.5, 570, 763);
  H(b, 292.5, 0, 763);
  H(b, 345.5, 0, 763);
  V(b, 129.5, 115, 174);
  V(b, 184.5, 15, 52);
  V(b, 191.5, 140, 173);
  V(b, 253.5, 115, 174);
  V(b, 266.5, 16, 52);
  V(b, 326.5, 116, 141);
  V(b, 399.5, 115, 174);
  V(b, 570.5, 52, 292);
}

// ---- Handlers ----

void TZuvoBoletoFCReportFr::RLBand1BeforePrint() {
  // Builds the texts for both the payer's receipt and the compensation form.
  TZuvoBanco& banco = Boleto().Banco();
  TZuvoTitulo& t = GetZuvoTitulo();
  // RLBand2BeforePrint does not ask the bank for this number again; it copies the label filled
  // here, so both parts of the boleto show the same one.
  const std::u16string nossoNumero = banco.MontarCampoNossoNumero(GetZuvoTitulo());
  const std::u16string codCedente = banco.MontarCampoCodigoCedente(GetZuvoTitulo());
  const std::u16string carteira = banco.MontarCampoCarteira(GetZuvoTitulo());
  // Must come before MensagemPadrao is read for txtInstrucoes2 further down; the compensation form
  // later copies the resulting lines.
  PrepararInstrucoes(GetZuvoTitulo());
  CarregarLogoBanco(e->imgBanco2);
  e->txtNumeroBanco2->Caption = TextoBanco();
  e->lblLocalPagto->SetText(t.LocalPagamento());
  e->txtDataVencimento2->Caption = TextoVencimento(t);
  e->txtNomeCedente2->Caption = LinhaCedente();
  e->txtCodigoCedente2->Caption = codCedente;
  e->txtDataDocumento2->Caption = TextoData(t.DataDocumento());
  e->txtNumeroDocumento2->Caption = t.NumeroDocumento();
  e->txtEspecieDoc2->Caption = t.EspecieDoc();
  e->txtAceite2->Caption = TextoAceite(t);
  e->txtDataProcessamento2->Caption = TextoProcessamento(t);
  e->txtNossoNumero2->Caption = nossoNumero;
  e->txtUsoBanco2->Caption = t.UsoBanco();
  e->txtCarteira2->Caption = carteira;
  e->txtEspecie2->Caption = TextoMoeda(t);
  e->txtValorDocumento2->Caption = TextoValor(t);
  // This label sits on RLBand2, not on this band. RLBand2BeforePrint does not set it, so without
  // this line the CIP box of the compensation form would get no text.
  e->txtCIP1->Caption = banco.CIP();
  e->txtNomePagador2->Caption = t.Sacado().NomeSacado();
  e->txtEndPagador2->Caption = EnderecoSacado(t);
  e->txtCpfCnpjPagador2->Caption = DocumentoSacado(t);
  e->txtNomeSacadorAval2->Caption = LinhaAvalista(t);
  e->txtEndSacadorAval2->Caption = EnderecoAvalista(t);
  e->txtInstrucoes2->SetText(MensagemPadrao.Text());
  e->txtOrientacoesBanco->SetText(banco.OrientacoesBanco().Text());
  // Depends on the lines set just above, so it has to stay after SetText. It is assigned for every
  // title, which lets the stroke come back after having been hidden.
  e->rlBarraOrientbanco->Visible = !e->txtOrientacoesBanco->Lines.empty();
  e->txtEndCedente->SetText(EnderecoCedente());
  // The address is kept both as printed lines and as Dados; the compensation form copies the two,
  // so they should be changed as a pair.
  e->txtEndCedente->Dados = DadosEnderecoCedente();
}

// Computes only the barcode, the typeable line and the QR code; the remaining texts are copied
// from the labels RLBand1BeforePrint has just filled. If that handler had not run for the current
// title, this form would combine the new barcode with the previous title's name, value and due
// date.
void TZuvoBoletoFCReportFr::RLBand2BeforePrint() {
  TZuvoBanco& banco = Boleto().Banco();
  TZuvoTitulo& t = GetZuvoTitulo();
  // The typeable line is derived from this same string, so the digits and the bars always describe
  // one code.
  const std::u16string codigoBarras = banco.MontarCodigoBarras(t);
  const std::u16string linhaDigitavel = banco.MontarLinhaDigitavel(codigoBarras, &t);
  // The receipt's picture is put in place before CarregarLogoBanco works on this image, so the
  // order of the two lines matters.
  e->imgBanco3->Picture = e->imgBanco2->Picture;
  CarregarLogoBanco(e->imgBanco3);
  e->txtNumeroBanco3->Caption = e->txtNumeroBanco2->Caption;
  e->txtLocalPagamento3->Lines = e->lblLocalPagto->Lines;
  e->txtDataVencimento3->Caption = e->txtDataVencimento2->Caption;
  e->txtNomeCedente3->Caption = e->txtNomeCedente2->Caption;
  e->txtEndCedente1->Lines = e->txtEndCedente->Lines;
  e->txtEndCedente1->Dados = e->txtEndCedente->Dados;
  e->txtCodigoCedente3->Caption = e->txtCodigoCedente2->Caption;
  e->txtDataDocumento3->Caption = e->txtDataDocumento2->Caption;
  e->txtNumeroDocumento3->Caption = e->txtNumeroDocumento2->Caption;
  // Two similar names to keep apart: txtEspecie holds the currency text from TextoMoeda, while
  // txtEspecieDoc, copied further down, holds the document type of the title.
  e->txtEspecie3->Caption = e->txtEspecie2->Caption;
  e->txtAceite3->Caption = e->txtAceite2->Caption;
  e->txtDataProcessamento3->Caption = e->txtDataProcessamento2->Caption;
  e->txtNossoNumero3->Caption = e->txtNossoNumero2->Caption;
  e->txtUsoBanco3->Caption = e->txtUsoBanco2->Caption;
  e->txtCarteira3->Caption = e->txtCarteira2->Caption;
  e->txtEspecieDoc3->Caption = e->txtEspecieDoc2->Caption;
  e->txtValorDocumento3->Caption = e->txtValorDocumento2->Caption;
  e->txtNomePagador3->Caption = e->txtNomePagador2->Caption;
  e->txtEndPagador3->Caption = e->txtEndPagador2->Caption;
  e->txtCpfCnpjPagador3->Caption = e->txtCpfCnpjPagador2->Caption;
  e->txtNomeSacadorAval3->Caption = e->txtNomeSacadorAval2->Caption;
  e->txtEndSacadorAval3->Caption = e->txtEndSacadorAval2->Caption;
  // Set at every print, overriding the 414 given at creation. Like the margin below, it is
  // assigned directly to the control and so carries the factor fEscala itself.
  e->imgCodigoBarra->Width = 432 * fEscala;
  e->imgCodigoBarra->Caption = codigoBarras;
  e->imgCodigoBarra->MarginLeftMM = 5 * fEscala;
  e->txtLinhaDigitavel->Caption = linhaDigitavel;
  e->txtInstrucoes3->Lines = e->txtInstrucoes2->Lines;
  // The QR code appears here only when the PIX block is hidden, since RLBandPixBeforePrint already
  // prints the same payment text. RLBandPix->Visible therefore has to be settled before this band
  // is prepared.
  if (!e->RLBandPix->Visible) printEMVPix(t.EmvImpressao(), e->imgQrCodePixLayoutBoleto, e->RLBand2);
}

// Builds its texts from the title and the bank without reading labels of other bands, so it does
// not depend on RLBand1 having been filled.
void TZuvoBoletoFCReportFr::RLBand4BeforePrint() {
  TZuvoBanco& banco = Boleto().Banco();
  TZuvoTitulo& t = GetZuvoTitulo();
  const std::u16string nossoNumero = banco.MontarCampoNossoNumero(t);
  const std::u16string codCedente = banco.MontarCampoCodigoCedente(t);
  CarregarLogoBanco(e->imgBanco4);
  e->txtNumeroBanco4->Caption = TextoBanco();
  e->lblLocalPagto4->Caption = t.LocalPagamento();
  // The date goes through TextoData and the value through a fixed mask, not through
  // TextoVencimento and TextoValor as on the payer's receipt. A change to those two helpers does
  // not reach the delivery receipts.
  e->txtDataVencimento4->Caption = TextoData(t.Vencimento());
  e->txtNomeCedente4->Caption = LinhaCedente();
  e->txtCodigoCedente4->Caption = codCedente;
  e->txtNumeroDocumento4->Caption = t.NumeroDocumento();
  e->txtDataProcessamento4->Caption = TextoProcessamento(t);
  e->txtNossoNumero4->Caption = nossoNumero;
  // Fixed text on both delivery receipts, whereas the payer's receipt and the compensation form
  // take the currency from TextoMoeda.
  e->txtEspecie4->Caption = u"R$";
  e->txtValorDocumento4->Caption = FormatFloatBr(t.ValorDocumento(), u",0.00");
  e->txtNomeSacado4->Caption = t.Sacado().NomeSacado();
  // A company logo belongs to its own title: a title without one shows an empty box rather than
  // the previous title's logo.
  e->imgLogoEmpresaBoleto->Picture.reset();
  CarregarLogoEmpresa(t, e->imgLogoEmpresaBoleto);
}

// Like RLBand4BeforePrint it draws only on the title, the bank and the beneficiary, but it also
// builds the barcode, because this receipt prints the typeable line.
void TZuvoBoletoFCReportFr::rlbndComprovanteEntrega2BeforePrint() {
  TZuvoBanco& banco = Boleto().Banco();
  TZuvoTitulo& t = GetZuvoTitulo();
  const std::u16string nossoNumero = banco.MontarCampoNossoNumero(t);
  const std::u16string codCedente = banco.MontarCampoCodigoCedente(t);
  const std::u16string codigoBarras = banco.MontarCodigoBarras(t);
  e->txtLinhaDigitavelComprovanteRec->Caption = banco.MontarLinhaDigitavel(codigoBarras, &t);
  CarregarLogoBanco(e->imgBanco5);
  e->txtNumeroBanco5->Caption = TextoBanco();
  e->txtDataVencimento5->Caption = TextoData(t.Vencimento());
  const TZuvoCedente& c = Boleto().Cedente();
  // Name and address go in as separate tagged entries of one memo. The address is joined with
  // fixed separators: street "Rua A", number 10, complement "Sala 2", district "Centro", city
  // "Recife" and state "PE" give "Rua A 10 - Sala 2 Centro, Recife / PE - " followed by the CEP.
  // An empty complement leaves its separators in place.
  PorDado(e->rlmCedente5, {{dado::Cedente, LinhaCedente()},
                           {dado::EnderecoCedente, c.Logradouro() + u" " + c.NumeroRes() + u" - " + c.Complemento() +
                                                       u" " + c.Bairro() + u", " + c.Cidade() + u" / " + c.UF() +
                                                       u" - " + c.CEP()}});
  e->txtCodigoCedente5->Caption = codCedente;
  e->txtNumeroDocumento5->Caption = t.NumeroDocumento();
  e->txtDataDocumento5->Caption = TextoData(t.DataDocumento());
  e->txtDataProcessamento5->Caption = TextoProcessamento(t);
  e->txtNossoNumero5->Caption = nossoNumero;
  e->txtEspecie5->Caption = u"R$";
  e->txtValorDocumento5->Caption = FormatFloatBr(t.ValorDocumento(), u",0.00");
  // The length chooses the caption below: a CPF has 11 digits and prints as "CPF: ", a CNPJ has 14
  // and prints as "CNPJ: ". The test counts every character of the stored text, so it relies on
  // the number being held without punctuation.
  const std::u16string& doc = t.Sacado().CNPJCPF();
  PorDado(e->rlmPagador5,
          {{dado::Sacado, t.Sacado().NomeSacado() + u" - " + (doc.size() < 12 ? u"CPF: " : u"CNPJ: ") + DocumentoSacado(t)},
           {dado::EnderecoSacado, EnderecoSacado(t)}});
}

void TZuvoBoletoFCReportFr::RLBandPixBeforePrint() {
  TZuvoTitulo& t = GetZuvoTitulo();
  const TZuvoCedente& c = Boleto().Cedente();
  // Accented letters go to upper case too: "AçOUGUE" on the PIX block would look like a misprint.
  e->txtCedentePix->Caption = AnsiUpperCase(c.Nome());
  // The caption is in upper case, but the tagged value keeps the name as stored, so the two differ
  // on purpose.
  e->txtCedentePix->Dados = {{dado::Cedente, c.Nome()}};
  e->txtCNPJCedentePix->Caption = c.CNPJCPF();
  // The CEP comes before the district here, unlike on the second delivery receipt: "Rua A 10 Sala
  // 2  CEP: ", the code, then ",  Centro, Recife PE".
  e->txtEnderecoPIX->Caption = c.Logradouro() + u" " + c.NumeroRes() + u" " + c.Complemento() + u"  " + u"CEP: " +
                               c.CEP() + u",  " + c.Bairro() + u", " + c.Cidade() + u" " + c.UF();
  // The currency sign is part of the mask, so the amount needs no label of its own for it.
  e->txtValorPix->Caption = FormatFloatBr(t.ValorDocumento(), u",R$ 0.00");
  // Fills the block's own image and passes its own band; the image on the compensation form is
  // handled in RLBand2BeforePrint.
  printEMVPix(t.EmvImpressao(), e->imgQRCodePix, e->RLBandPix);
}

}  // namespace tavro
