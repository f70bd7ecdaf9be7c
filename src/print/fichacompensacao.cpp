// What the compensation forms and receipts of the layouts share: the rows of boxes they draw in
// the same columns, the form of the detailed invoice that the services layout prints too, and
// the texts every layout puts in the same boxes.

#include "core/boleto.h"
#include "print/boletofcreport.h"
#include "print/boletofcreportfr.h"
#include "print/boletofcreportfr_elementos.h"
#include "util/text.h"

namespace tavro {

namespace {
constexpr TRLAlign C = TRLAlign::taCenter;
constexpr TRLAlign R = TRLAlign::taRight;
constexpr bool B = true;  // bold
}  // namespace

void TZuvoBoletoFCReportFr::LinhaDocumento(TRLBand* b, Ficha& f, double yRotulo, double yValor, double xDireita,
                                           double larguraDireita, double px) {
  Rotulo(b, 4, yRotulo, 68, u"Data do Documento");
  Rotulo(b, 131, yRotulo, 79, u"Número do Documento");
  Rotulo(b, 256, yRotulo, 47, u"Espécie Doc.");
  Rotulo(b, 329, yRotulo, 23, u"Aceite");
  Rotulo(b, 403, yRotulo, 82, u"Data do Processamento");
  Rotulo(b, xDireita, yRotulo, 53, u"Nosso Número");
  f.DataDocumento = Campo(b, 4, yValor, 124, 14, px, false, C);
  f.NumeroDocumento = Campo(b, 131, yValor, 122, 14, px, false, C);
  f.EspecieDoc = Campo(b, 256, yValor, 68, 13, px, false, C);
  f.Aceite = Campo(b, 329, yValor, 66, 14, px, false, C);
  f.DataProcessamento = Campo(b, 403, yValor, 124, 13, px, false, C);
  f.NossoNumero = Campo(b, xDireita, yValor, larguraDireita, 14, px, false, R);
}

// Draws the row below LinhaDocumento on the same column grid. larguraUsoBanco lets a form fit the
// CIP box into the first column: with 71 the bank-use field ends at 4 + 71 = 75, before the CIP
// stroke at 82, while 124 lets it run to 128, just short of the rule at 129.5. Quantity and unit
// value are not stored in f, so PreencherFicha cannot reach them and they stay blank.
void TZuvoBoletoFCReportFr::LinhaUsoBanco(TRLBand* b, Ficha& f, double yRotulo, double yValor, double xDireita,
                                          double larguraDireita, double px, const std::u16string& rotuloEspecie,
                                          double larguraUsoBanco) {
  Rotulo(b, 4, yRotulo, 49, u"Uso do Banco");
  Rotulo(b, 131, yRotulo, 30, u"Carteira");
  Rotulo(b, 194, yRotulo, 54, rotuloEspecie);
  Rotulo(b, 256, yRotulo, 40, u"Quantidade");
  Rotulo(b, 403, yRotulo, 20, u"Valor");
  Rotulo(b, xDireita, yRotulo, 102, u"( = ) Valor do Documento");
  f.UsoBanco = Campo(b, 4, yValor, larguraUsoBanco, 13, px, false, C);
  f.Carteira = Campo(b, 131, yValor, 58, 14, px, false, C);
  f.Especie = Campo(b, 194, yValor, 58, 14, px, false, C);
  Campo(b, 256, yValor, 140, 13, px, false, C);  // quantity, left for the bank
  Campo(b, 403, yValor, 124, 14, px, false, C);  // value per unit, left for the bank
  f.Valor = Campo(b, xDireita, yValor, larguraDireita, 14, px, B, R);
}

// Lays out one form in two variants picked by servicos. The services variant creates no
// beneficiary address, CIP boxes or final beneficiary, so those members of f are not assigned and
// code filling the form must test them first. PreencherFicha fills the shared boxes but leaves
// EnderecoCedente, EnderecoPagador, CidadePagador and Avalista alone; the layout's own handler has
// to set these.
void TZuvoBoletoFCReportFr::CriarFichaFatura(TRLBand* b, Ficha& f, bool servicos) {
  const bool s = servicos;
  f.Banda = b;
  f.Logo = Imagem(b, 1, -3, 179, 40, false);
  f.NumeroBanco = Campo(b, 187, 7, 78, 28, 29, B, C);
  f.LinhaDigitavel = Campo(b, 272, 16, 488, 19, 15);
  Rotulo(b, 4, 39, 70, u"Local de Pagamento");
  Rotulo(b, 552, 48, 41, u"Vencimento");
  f.LocalPagamento = Memo(b, s ? 3 : 4, 49, 533, 18, s ? 11 : 9, true);
  f.Vencimento = Campo(b, s ? 554 : 552, 57, 192, 13, 11, B, R);
  Rotulo(b, 4, 73, 42, u"Beneficiário");
  f.Cedente = s ? Campo(b, 3, 84, 533, 13, 11) : Campo(b, 48, 73, 481, 13, 11);
  Rotulo(b, 552, 76, 91, u"Agência / Código Cedente");
  f.CodigoCedente = Campo(b, 552, 86, 192, 14, 11, false, R);
  // Kept to its box, the address shrinks to fit instead of running over the beneficiary code.
  if (!s) f.EnderecoCedente = Campo(b, 48, 87, 481, 14, 11);
  LinhaDocumento(b, f, 102, 112, 552, 192, 11);
  if (!s) {
    f.TracoCIP = Traco(b, 82, 128, 17, 26);
    f.RotuloCIP = Rotulo(b, 93, 130, 15, u"CIP");
    f.CIP = Campo(b, 94, 139, 32, 13, 11, false, C);
  }
  LinhaUsoBanco(b, f, 130, 139, 552, 192, 11, u"Espécie", s ? 124 : 71);
  // The services form keeps the bank-use box in its design but never shows it.
  f.UsoBanco->Visible = !s;
  Rotulo(b, 552, 156, 92, u"( - ) Desconto / Abatimento");
  Rotulo(b, 4, 160, 185, u"Instruções - Texto de responsabilidade do beneficiario.");
  Campo(b, 552, 165, 192, 12, 11, false, R);  // discount, left for the bank
  f.Instrucoes = s ? Memo(b, 5, 173, 420, 82, 9, true, u"Courier New") : Memo(b, 5, 169, 428, 86, 9, true, u"Courier New");
  f.QrCode = s ? Imagem(b, 443, 168, 80, 80, true) : Imagem(b, 445, 169, 80, 80, true);
  Rotulo(b, 552, 180, 62, u"( + ) Mora / Multa");
  Campo(b, 552, 189, 192, 12, 11, false, R);
  Rotulo(b, 552, 208, 85, u"( + ) Outros Acrescimos");
  Campo(b, 552, 217, 192, 12, 11, false, R);
  Rotulo(b, 552, 233, 68, u"( = ) Valor Cobrado");
  Campo(b, 552, 242, 192, 12, 11, false, R);
  Legenda(b, s ? 4 : 50, 257, 43, 14, 11, u"Pagador");
  // The three payer lines share one offset to keep their 13-unit spacing: tops at 257, 270 and 283
  // in the detailed invoice, and at 260, 273 and 286 in the services form.
  const double xp = s ? 73 : 108, wp = s ? 468 : 429, dy = s ? 3 : 0;
  f.Pagador = Campo(b, xp, 257 + dy, wp, 14, 11);
  Rotulo(b, 552, 257, 45, u"CPF / CNPJ");
  f.DocumentoPagador = Campo(b, 552, 266, 204, 16, 11);
  f.EnderecoPagador = Campo(b, xp, 270 + dy, wp, 14, 11);
  Campo(b, 615, 280, 150, 16, 11)->Visible = false;  // reference
  Rotulo(b, 552, 282, 57, u"Código de Baixa");
  f.CidadePagador = Campo(b, xp, 283 + dy, wp, 14, 11);
  Campo(b, 552, 293, 204, 16, 11);  // write-off code, left for the bank
  if (!s) {
    Legenda(b, 4, 294, 89, 14, 11, u"Beneficiário Final:");
    f.Avalista = Campo(b, 108, 294, 429, 14, 11);
  }
  Rotulo(b, 594, 314, 131, s ? u"Autenticação - Ficha de Compensação" : u"Autenticação Mecânica - Ficha de Compensação");
  // The width of 414 holds only until printing, because PreencherFicha sets 432 before it assigns
  // the barcode.
  f.Barras = s ? Barras(b, 6, 313, 414, 58) : Barras(b, 10, 315, 414, 58);
  H(b, 37.5, 0, 763);
  H(b, 71.5, 0, 763);
  H(b, 101.5, 0, 763);
  H(b, 127.5, 0, 763);
  H(b, 154.5, 0, 763);
  H(b, 178.5, 539, 764);
  H(b, 205.5, 540, 764);
  H(b, 231.5, 540, 764);
  H(b, 256.5, 0, 763);
  H(b, s ? 308.5 : 309.5, 0, 763);
  V(b, 129.5, 101, 155);
  V(b, 182.5, 1, 38);
  V(b, 191.5, 127, 154);
  V(b, 253.5, 101, 155);
  V(b, 268.5, 2, 38);
  V(b, 326.5, 101, 126);
  V(b, 399.5, 101, 155);
  V(b, 539.5, 38, 257);
}

// Puts one title's texts into whichever boxes the layout created; a null member of f means the
// layout lacks that box and is skipped. Handlers call it first and then overwrite what they print
// differently, as RLBand5BeforePrint does with the due date, value, processing date and wallet.
// Changes made before the call would be lost.
void TZuvoBoletoFCReportFr::PreencherFicha(Ficha& f, TZuvoTitulo& t) {
  TZuvoBanco& banco = Boleto().Banco();
  // The null test covers only the assignment. The argument is evaluated before the call, so a text
  // that should not be built for a missing box needs its own test, as Aceite has below.
  auto texto = [](TRLLabel* l, const std::u16string& s) {
    if (l) l->Caption = s;
  };
  // Nosso número first: the barcode is built from it.
  if (f.NossoNumero) f.NossoNumero->Caption = banco.MontarCampoNossoNumero(t);
  // One barcode string feeds both the bars and the typeable line, so the two agree. Neither is
  // built when the form has no box for them.
  if (f.LinhaDigitavel || f.Barras) {
    const std::u16string codigoBarras = banco.MontarCodigoBarras(t);
    texto(f.LinhaDigitavel, banco.MontarLinhaDigitavel(codigoBarras, &t));
    if (f.Barras) {
      f.Barras->Width = 432 * fEscala;
      f.Barras->Caption = codigoBarras;
    }
  }
  if (f.CodigoCedente) f.CodigoCedente->Caption = banco.MontarCampoCodigoCedente(t);
  if (f.Carteira) f.Carteira->Caption = banco.MontarCampoCarteira(t);
  if (f.Logo) CarregarLogoBanco(f.Logo);
  texto(f.NumeroBanco, TextoBanco());
  if (f.LocalPagamento) f.LocalPagamento->SetText(t.LocalPagamento());
  texto(f.Vencimento, TextoVencimento(t));
  texto(f.Cedente, LinhaCedente());
  texto(f.DataDocumento, TextoData(t.DataDocumento()));
  texto(f.NumeroDocumento, t.NumeroDocumento());
  texto(f.EspecieDoc, t.EspecieDoc());
  texto(f.Aceite, f.Aceite ? TextoAceite(t) : std::u16string());
  texto(f.DataProcessamento, TextoProcessamento(t));
  texto(f.UsoBanco, t.UsoBanco());
  texto(f.CIP, banco.CIP());
  texto(f.Especie, TextoMoeda(t));
  texto(f.Valor, TextoValor(t));
  if (f.Instrucoes) {
    // The text is read from MensagemPadrao straight after this call. MensagemPadrao does not
    // belong to a single title, so the call has to come first for each one.
    PrepararInstrucoes(t);
    f.Instrucoes->SetText(MensagemPadrao.Text());
  }
  texto(f.Pagador, t.Sacado().NomeSacado());
  texto(f.DocumentoPagador, DocumentoSacado(t));
  // The band goes along with the image, so the method that creates a form with a QR code must also
  // set f.Banda.
  if (f.QrCode) printEMVPix(t.EmvImpressao(), f.QrCode, f.Banda);
}

}  // namespace tavro
