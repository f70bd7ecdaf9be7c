// The receipt-on-top report BoletoReciboTopo: two titles to an A4 page, each a compact payer's
// receipt above its compensation form, with a cut line on the page between the two.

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

void TZuvoBoletoFCReportFr::CriarBoletoReciboTopo() {
  TRLReport& r = Relatorio(fBoletoReciboTopo, u"BoletoReciboTopo", 210, 297, 4, 5, 3, 5, 13);
  LigarEventos(r);
  // The cut between the first and the second title of the page.
  TRLDraw* corte = r.Page().Add<TRLDraw>();
  corte->Left = 21 * fEscala;
  corte->Top = 534 * fEscala;
  corte->Width = 754 * fEscala;
  corte->Height = 16 * fEscala;
  corte->Dotted = true;
  TRLLabel* tesoura = r.Page().Add<TRLLabel>();
  tesoura->Left = 30 * fEscala;
  tesoura->Top = 535 * fEscala;
  tesoura->Width = 26 * fEscala;
  tesoura->Height = 14 * fEscala;
  tesoura->Font.Name = u"Wingdings";
  tesoura->Font.Height = 12 * fEscala;
  tesoura->Caption = u"\x22";

  TRLBand* b = e->RLBand5 = Banda(r, 15, 768, 515, u"RLBand5");
  b->BeforePrint = [this](bool&) { RLBand5BeforePrint(); };
  Banda(r, 15, 768, 16, u"RLBand9");

  // ---- Payer's receipt ----
  Campo(b, 655, 5, 94, 14, 11, false, R, u"Recibo do pagador");
  e->imgBancoRecTop = Imagem(b, 5, 6, 160, 33, false);
  e->txtNumeroBancoRecTop = Campo(b, 179, 6, 78, 29, 29, B, C);
  e->txtLinhaDigitavelRecTopRecPag = Campo(b, 264, 20, 490, 19, 15);
  Rotulo(b, 496, 43, 219, u"Motivo de não entrega. (Para uso da empresa entregadora)", B);
  Rotulo(b, 4, 45, 42, u"Beneficiário");
  Rotulo(b, 344, 45, 103, u"Agencia / Codigo Beneficiário");
  Rotulo(b, 466, 55, 48, u"[   ] Mudou-se");
  Rotulo(b, 560, 55, 41, u"[   ] Ausente");
  Rotulo(b, 649, 55, 98, u"[   ] Não existe nº. indicado");
  // Names start beside their captions, with the room of two lines down to the rule.
  e->txtNomeCedenteRecTop = Campo(b, 48, 44, 290, 25, 9);
  e->txtNomeCedenteRecTop->Dado = dado::Cedente;
  e->txtCodigoCedenteRecTop = Campo(b, 350, 56, 108, 13, 9, false, R);
  Rotulo(b, 466, 66, 48, u"[   ] Recusado");
  Rotulo(b, 560, 66, 64, u"[   ] Não procurado");
  Rotulo(b, 649, 66, 98, u"[   ] Endereço insuficiente");
  Rotulo(b, 4, 72, 31, u"Pagador");
  Rotulo(b, 344, 72, 53, u"Nosso Número");
  Rotulo(b, 466, 77, 62, u"[   ] Desconhecido");
  Rotulo(b, 560, 77, 43, u"[   ] Falecido");
  Rotulo(b, 649, 77, 98, u"[   ] Outros (anotar no verso)");
  e->txtNomeSacadoRecTop = Campo(b, 38, 73, 300, 23, 9, B);
  e->txtNomeSacadoRecTop->Dado = dado::Sacado;
  e->txtNossoNumeroRecTop = Campo(b, 350, 83, 108, 13, 9, false, R);
  Rotulo(b, 4, 99, 41, u"Vencimento");
  Rotulo(b, 82, 99, 64, u"Para uso do banco");
  Rotulo(b, 201, 99, 79, u"Número do Documento");
  Rotulo(b, 290, 99, 29, u"Espécie");
  Rotulo(b, 344, 99, 70, u"Valor do Documento");
  e->txtOrientacoesBancoRecTop1 = Memo(b, 466, 99, 286, 49, 8, true, u"Arial", C);
  e->txtDataVencimentoRecTop = Campo(b, 6, 112, 69, 13, 9, B);
  e->txtNumeroDocumentoRecTop = Campo(b, 201, 112, 79, 13, 9, B);
  e->txtEspecieRecTop = Campo(b, 290, 112, 44, 13, 9, B);
  e->txtValorDocumentoRecTop = Campo(b, 350, 112, 108, 13, 9, B, R);
  Legenda(b, 4, 129, 130, 12, 9, u"Recebemos o Título / Ausente");
  Rotulo(b, 169, 129, 18, u"Data");
  Rotulo(b, 256, 129, 38, u"Assinatura");
  Legenda(b, 6, 142, 132, 11, 9, u"com as caracteristícas acima", B);
  Tesoura(b, 0, 159);

  // ---- Compensation form ----
  Ficha& f = e->RecTop;
  f.Banda = b;
  f.Logo = Imagem(b, 5, 174, 160, 33, false);
  f.NumeroBanco = Campo(b, 179, 174, 78, 29, 29, B, C);
  f.LinhaDigitavel = Campo(b, 264, 188, 490, 19, 15);
  Rotulo(b, 4, 213, 70, u"Local de Pagamento");
  Rotulo(b, 552, 218, 56, u"Vencimento");
  f.LocalPagamento = Memo(b, 4, 223, 529, 12, 9, true);
  f.Vencimento = Campo(b, 552, 228, 172, 13, 12, B, R);
  Rotulo(b, 4, 244, 42, u"Beneficiário");
  f.Cedente = Campo(b, 48, 244, 486, 13, 12);
  Rotulo(b, 552, 244, 103, u"Agência / Código Beneficiário");
  f.CodigoCedente = Campo(b, 552, 255, 172, 14, 12, false, R);
  // A box as wide as the beneficiary line above it: the address shrinks to fit rather than run
  // over the beneficiary code.
  e->txtEndCedenteRecTop1 = Campo(b, 48, 258, 486, 15, 12);
  LinhaDocumento(b, f, 276, 284, 552, 172, 12);
  f.TracoCIP = Traco(b, 81, 301, 17, 31);
  f.RotuloCIP = Rotulo(b, 91, 302, 15, u"CIP");
  f.CIP = Campo(b, 92, 313, 33, 13, 12);
  LinhaUsoBanco(b, f, 302, 313, 551, 175, 12, u"Espécie", 79);
  f.UsoBanco->Alignment = TRLAlign::taLeft;
  Rotulo(b, 4, 333, 338,
         u"Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do beneficiário.)");
  Rotulo(b, 552, 334, 107, u"( - ) Desconto / Abatimento");
  f.QrCode = Imagem(b, 451, 337, 65, 65, true);
  Campo(b, 551, 342, 175, 12, 12, false, R);  // discount, left for the bank
  f.Instrucoes = Memo(b, 8, 344, 419, 59, 9, true);
  Rotulo(b, 552, 358, 63, u"( + ) Juros / Multa");
  Campo(b, 551, 369, 175, 12, 12, false, R);
  Rotulo(b, 552, 384, 83, u"( = ) Valor Cobrado");
  Campo(b, 551, 393, 175, 12, 12, false, R);
  Legenda(b, 51, 409, 43, 14, 11, u"Pagador");
  f.Pagador = Campo(b, 101, 409, 429, 14, 11);
  Rotulo(b, 552, 409, 60, u"CPF / CNPJ");
  f.DocumentoPagador = Campo(b, 550, 419, 204, 16, 12);
  e->txtEnderecoSacadoRecTop1 = Campo(b, 101, 422, 429, 14, 11);
  Campo(b, 550, 432, 204, 16, 12)->Visible = false;  // reference
  e->txtCidadeSacadoRecTop1 = Campo(b, 101, 435, 429, 14, 11);
  Rotulo(b, 551, 435, 57, u"Código de Baixa");
  Campo(b, 550, 445, 204, 16, 12);  // write-off code, left for the bank
  Legenda(b, 6, 446, 88, 14, 11, u"Beneficiário Final:");
  e->txtSacadorAvalistaRecTop1 = Campo(b, 101, 446, 428, 14, 11);
  f.Barras = Barras(b, 4, 464, 421, 50);
  Rotulo(b, 572, 466, 166, u"Autenticação Mecânica - Ficha de Compensação");

  // Rules starting left of the band reach into the page's left margin.
  H(b, 41.5, -18, 755);
  H(b, 70.5, 0, 461);
  H(b, 92, 461, 755);
  H(b, 97.5, 0, 461);
  H(b, 127.5, -18, 460);
  H(b, 155.5, -18, 754);
  H(b, 166, 1, 755, true);
  H(b, 212, -18, 755);
  H(b, 242.5, -18, 755);
  H(b, 274.5, -18, 755);
  H(b, 300.5, -18, 755);
  H(b, 332.5, -18, 755);
  H(b, 357, 538, 755);
  H(b, 384, 538, 755);
  H(b, 406.5, -12, 756);
  // 1 mm above the barcode, which it would otherwise all but touch.
  H(b, 460, -18, 755);
  V(b, 77.5, 97, 128);
  V(b, 129.5, 274, 333);
  V(b, 166, 127, 156);
  V(b, 170.5, 175, 211);
  V(b, 170.5, 5, 41);
  V(b, 191.5, 300, 333);
  V(b, 199, 97, 128);
  V(b, 253, 127, 156);
  V(b, 253.5, 274, 333);
  V(b, 261.5, 175, 211);
  V(b, 261.5, 5, 41);
  V(b, 287, 97, 128);
  V(b, 326.5, 274, 301);
  V(b, 341.5, 41, 128);
  V(b, 399.5, 274, 333);
  V(b, 460.5, 41, 156);
  V(b, 538.5, 211, 460);
}

void TZuvoBoletoFCReportFr::RLBand5BeforePrint() {
  TZuvoBanco& banco = Boleto().Banco();
  TZuvoTitulo& t = GetZuvoTitulo();
  const TZuvoCedente& c = Boleto().Cedente();
  Ficha& f = e->RecTop;
  PreencherFicha(f, t);

  // The receipt repeats the form's texts.
  CarregarLogoBanco(e->imgBancoRecTop);
  e->txtNumeroBancoRecTop->Caption = f.NumeroBanco->Caption;
  e->txtLinhaDigitavelRecTopRecPag->Caption = f.LinhaDigitavel->Caption;
  e->txtNomeCedenteRecTop->Caption = f.Cedente->Caption;
  e->txtCodigoCedenteRecTop->Caption = f.CodigoCedente->Caption;
  e->txtNomeSacadoRecTop->Caption = t.Sacado().NomeSacado();
  e->txtNossoNumeroRecTop->Caption = f.NossoNumero->Caption;
  e->txtNumeroDocumentoRecTop->Caption = t.NumeroDocumento();
  e->txtEspecieRecTop->Caption = t.EspecieDoc();
  e->txtOrientacoesBancoRecTop1->SetText(banco.OrientacoesBanco().Text());

  // This layout prints the due date and the value also when they are zero, and the processing
  // date as stored.
  const std::u16string vencimento = TextoData(t.Vencimento());
  const std::u16string valor = FormatFloatBr(t.ValorDocumento(), u"###,###,##0.00");
  e->txtDataVencimentoRecTop->Caption = vencimento;
  e->txtValorDocumentoRecTop->Caption = valor;
  f.Vencimento->Caption = vencimento;
  f.Valor->Caption = valor;
  f.DataProcessamento->Caption = TextoData(t.DataProcessamento());

  // Banco do Brasil prints the wallet with its agreement's modality: 17/19.
  std::u16string carteira = t.Carteira();
  // A modality that is no number prints as typed, never as 0.
  if (const std::u16string modalidade = Trim(c.Modalidade()); banco.Numero() == 1 && !modalidade.empty()) {
    int64_t n = 0;
    carteira += u"/" + (TryStrToInt64(modalidade, n) && n >= 0 ? IntToStr(n) : modalidade);
  }
  f.Carteira->Caption = carteira;

  TextoPorComprimento(e->txtEndCedenteRecTop1, EnderecoCurtoCedente());
  const TZuvoSacado& s = t.Sacado();
  e->txtEnderecoSacadoRecTop1->Caption = s.Logradouro() + u" " + s.Numero() + u" " + s.Complemento() + u" " + s.Bairro();
  e->txtCidadeSacadoRecTop1->Caption = s.CEP() + u" " + s.Cidade() + u" " + s.UF();
  e->txtSacadorAvalistaRecTop1->Caption = s.SacadoAvalista().NomeAvalista();
  f.Barras->MarginLeftMM = 5 * fEscala;
}

}  // namespace tavro
