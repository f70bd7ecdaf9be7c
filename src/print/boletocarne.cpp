// The carnê (payment booklet) report BoletoCarne: one leaf per title, a stub on the left that the
// payer keeps and the compensation form with the barcode on the right.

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

void TZuvoBoletoFCReportFr::CriarBoletoCarne() {
  fBoletoCarne = std::make_unique<TRLReport>();
  TRLReport& r = *fBoletoCarne;
  r.Name = u"BoletoCarne";
  Pagina(r, 210, 297, 5, 2, 5, 0);
  r.DefaultFont.Height = 13;
  LigarEventos(r);

  TRLBand* b = e->RLBand3 = Banda(r, 19, 756, 374);
  b->BeforePrint = [this](bool&) { RLBand3BeforePrint(); };
  e->ImgLoja = Imagem(b, 5, 0, 140, 41, true);
  e->imgBancoCarne = Imagem(b, 152, 0, 101, 41, true);
  e->txtNumeroBanco = Campo(b, 254, 12, 72, 27, 24, B, C);
  e->txtLinhaDigitavelCarne = Campo(b, 326, 19, 418, 18, 15);
  Legenda(b, 0, 43, 28, 10, 8, u"Parcela");
  Legenda(b, 66, 43, 41, 10, 8, u"Vencimento");
  Legenda(b, 154, 43, 70, 10, 8, u"Local de Pagamento");
  Legenda(b, 572, 43, 41, 10, 8, u"Vencimento");
  e->txtParcela = Campo(b, 1, 52, 29, 14, 9, false, R);
  e->txtTotPar = Campo(b, 31, 52, 24, 14, 9);
  e->txtVencCanhoto = Campo(b, 56, 52, 82, 13, 11, B, C);
  e->txtLocal = Memo(b, 154, 52, 409, 14, 11, true);
  e->txtVencCarne2 = Campo(b, 572, 53, 172, 13, 11, B, R);
  e->txtNomeCedente = Campo(b, 200, 70, 363, 13, 9);
  Legenda(b, 0, 71, 103, 10, 8, u"Agência / Código Beneficiário");
  Legenda(b, 154, 71, 42, 10, 8, u"Beneficiário");
  Legenda(b, 572, 71, 91, 10, 8, u"Agência / Código Beneficiario");
  e->txtCodCedenteCarne = Campo(b, 5, 79, 129, 13, 11, false, R);
  e->txtEndCedenteCarne = Campo(b, 154, 80, 365, 12, 9);
  e->txtCodCedenteCarne2 = Campo(b, 572, 80, 172, 13, 11, false, R);
  Legenda(b, 0, 95, 29, 10, 8, u"Espécie");
  Legenda(b, 58, 95, 40, 10, 8, u"Quantidade");
  Legenda(b, 152, 96, 68, 10, 8, u"Data do Documento");
  Legenda(b, 247, 96, 79, 10, 8, u"Número do Documento");
  Legenda(b, 347, 96, 47, 10, 8, u"Espécie Doc.");
  Legenda(b, 418, 96, 23, 10, 8, u"Aceite");
  Legenda(b, 479, 96, 82, 10, 8, u"Data do Processamento");
  Legenda(b, 572, 96, 53, 10, 8, u"Nosso Número");
  Campo(b, 0, 105, 42, 13, 11, false, C, u"R$");
  e->txtDataDocto = Campo(b, 152, 106, 84, 13, 11, false, C);
  e->txtNumeroDocto = Campo(b, 247, 106, 94, 13, 11, false, C);
  e->txtEspecieDoc = Campo(b, 347, 106, 68, 13, 11, false, C);
  e->txtAceite = Campo(b, 418, 106, 56, 13, 11, false, C);
  e->txtDataProces = Campo(b, 479, 106, 86, 13, 11, false, C);
  e->txtNossoNumCan = Campo(b, 572, 106, 172, 13, 11, false, R);
  e->rlCIP4 = Traco(b, 214, 120, 1, 26);
  Legenda(b, 0, 121, 87, 10, 8, u"( = ) Valor do Documento");
  Legenda(b, 152, 121, 49, 10, 8, u"Uso do Banco");
  e->lblCIP4 = Legenda(b, 216, 121, 15, 10, 8, u"CIP");
  Legenda(b, 247, 121, 30, 10, 8, u"Carteira");
  Legenda(b, 298, 121, 29, 10, 8, u"Espécie");
  Legenda(b, 348, 121, 40, 10, 8, u"Quantidade");
  Legenda(b, 479, 121, 20, 10, 8, u"Valor");
  Legenda(b, 572, 121, 87, 10, 8, u"( = ) Valor do Documento");
  e->txtValorCarne = Campo(b, 0, 131, 137, 13, 11, B, R);
  e->txtUsoBanco = Campo(b, 155, 131, 50, 13, 11, false, C);
  e->txtCIP4 = Campo(b, 216, 131, 28, 13, 11, false, C);
  e->txtCarteira = Campo(b, 247, 131, 50, 13, 11, false, C);
  Campo(b, 298, 131, 44, 13, 11, false, C, u"R$");
  e->txtValorCar = Campo(b, 572, 131, 172, 13, 11, B, R);
  Legenda(b, 474, 132, 5, 10, 8, u"x");
  Legenda(b, 0, 146, 92, 10, 8, u"( - ) Desconto / Abatimento");
  Memo(b, 152, 146, 328, 15, 8, false)->SetText(u"Instruções (Texto de responsabilidade do beneficiário.)");
  Legenda(b, 572, 146, 92, 10, 8, u"( - ) Desconto / Abatimento");
  e->imgQRCodePixCarne = Imagem(b, 490, 152, 73, 73, true);
  e->mIntrucoes = Memo(b, 154, 155, 327, 71, 8, true);
  Legenda(b, 0, 159, 62, 10, 8, u"( + ) Mora / Multa");
  Legenda(b, 0, 171, 68, 10, 8, u"( = ) Valor Cobrado");
  Legenda(b, 572, 173, 62, 10, 8, u"( + ) Mora / Multa");
  Legenda(b, 0, 182, 69, 10, 8, u"Número Documento");
  e->txtNumeroDocumentoCarne = Campo(b, 3, 190, 136, 12, 9, false, R);
  Legenda(b, 572, 200, 68, 10, 8, u"( = ) Valor Cobrado");
  Legenda(b, 0, 202, 53, 10, 8, u"Nosso Número");
  e->txtNossoNumeroCarne = Campo(b, 4, 211, 136, 12, 9, false, R);
  e->memoEndCedenteCarne = Memo(b, 0, 225, 139, 58, 8, true);
  e->txtNomeSacado = Campo(b, 188, 233, 377, 13, 9);
  Legenda(b, 152, 234, 31, 10, 8, u"Pagador");
  Legenda(b, 571, 234, 82, 10, 8, u"CPF / CNPJ do Sacado");
  e->txtCPFCarne2 = Campo(b, 570, 244, 204, 13, 9);
  e->txtCidadeSacado = Campo(b, 188, 248, 138, 13, 9);
  e->txtEndSacado = Campo(b, 331, 248, 234, 13, 9);
  Legenda(b, 571, 260, 57, 10, 8, u"Código de Baixa");
  Legenda(b, 151, 262, 78, 12, 9, u"Beneficiário Final:");
  e->txtNomeSacadorAval4 = Campo(b, 235, 263, 325, 13, 9);
  e->txtNomeSacadoCarne = Memo(b, 0, 282, 139, 23, 8, true);
  Legenda(b, 643, 292, 80, 10, 8, u"Autenticação Mecânica");
  e->imgBarrasCarne = Barras(b, 156, 295, 465, 66);
  e->txtCPF = Campo(b, 0, 305, 139, 11, 8);
  Legenda(b, 642, 305, 101, 10, 8, u"Ficha de Compensação", B);
  e->txtOrientacoesBancoCarne = Memo(b, 0, 316, 139, 32, 7, true);
  Legenda(b, 1, 349, 61, 12, 8, u"Recibo do Pagador");
  Legenda(b, 71, 349, 61, 12, 8, u"Autenticar no Verso");
  Tesoura(b, 0, 356);
  H(b, 42, 0, 756);
  H(b, 67.5, -1, 756);
  H(b, 94.5, -1, 756);
  H(b, 120.5, -1, 756);
  H(b, 145.5, -3, 756);
  H(b, 157.5, 0, 141);
  H(b, 169.5, 0, 141);
  H(b, 172.5, 567, 787);
  H(b, 181.5, 0, 141);
  H(b, 199.5, 567, 787);
  H(b, 202.5, 0, 141);
  H(b, 224.5, 0, 141);
  H(b, 231.5, 152, 756);
  H(b, 281.5, 0, 141);
  H(b, 288.5, 149, 753);
  H(b, 362.5, 0, 756, true);
  V(b, 55.5, 94, 121);
  V(b, 56.5, 41, 66);
  V(b, 145.5, 0, 353, true);
  V(b, 245.5, 94, 146);
  V(b, 253.5, 1, 42);
  V(b, 296.5, 120, 146);
  V(b, 325.5, 1, 42);
  V(b, 344.5, 94, 146);
  V(b, 415.5, 94, 121);
  V(b, 476.5, 94, 146);
  V(b, 567.5, 41, 231);
}

void TZuvoBoletoFCReportFr::RLBand3BeforePrint() {
  TZuvoBanco& banco = Boleto().Banco();
  TZuvoTitulo& t = GetZuvoTitulo();
  const TZuvoCedente& c = Boleto().Cedente();
  const std::u16string nossoNumero = banco.MontarCampoNossoNumero(t);
  const std::u16string codigoBarras = banco.MontarCodigoBarras(t);
  const std::u16string linhaDigitavel = banco.MontarLinhaDigitavel(codigoBarras, &t);
  const std::u16string codCedente = banco.MontarCampoCodigoCedente(t);
  const std::u16string carteira = banco.MontarCampoCarteira(t);
  PrepararInstrucoes(t);
  CarregarLogoBanco(e->ImgLoja);
  CarregarLogoBanco(e->imgBancoCarne);
  e->txtNumeroBanco->Caption = TextoBanco();
  e->txtVencCanhoto->Caption = TextoData(t.Vencimento());
  e->txtVencCarne2->Caption = e->txtVencCanhoto->Caption;
  e->txtCodCedenteCarne->Caption = codCedente;
  e->txtCodCedenteCarne2->Caption = codCedente;
  e->txtValorCarne->Caption = FormatFloatBr(t.ValorDocumento(), u",0.00");
  e->txtValorCar->Caption = e->txtValorCarne->Caption;
  e->txtNossoNumeroCarne->Caption = nossoNumero;
  e->txtNossoNumCan->Caption = nossoNumero;
  e->txtNumeroDocumentoCarne->Caption = t.NumeroDocumento();
  e->txtNomeSacado->Caption = t.Sacado().NomeSacado();
  e->txtNomeSacadoCarne->SetText(u"Pagador: " + t.Sacado().NomeSacado());
  e->txtLocal->SetText(t.LocalPagamento());
  e->txtNomeCedente->Caption = LinhaCedente();
  const std::u16string endereco = c.Logradouro() + u" " + c.NumeroRes() + u" " + c.Complemento() + u" " + c.Bairro() +
                                  u" " + c.Cidade() + u" " + c.UF() + u" " + c.CEP();
  e->txtEndCedenteCarne->Caption = endereco;
  e->memoEndCedenteCarne->Lines = {u"Beneficiário: " + c.Nome() + u" - " + endereco + u" " + RotuloDocCedente() +
                                   c.CNPJCPF()};
  e->txtDataDocto->Caption = TextoData(t.DataDocumento());
  e->txtNumeroDocto->Caption = t.NumeroDocumento();
  e->txtEspecieDoc->Caption = t.EspecieDoc();
  e->txtAceite->Caption = TextoAceite(t);
  e->txtDataProces->Caption = TextoProcessamento(t);
  e->txtUsoBanco->Caption = t.UsoBanco();
  e->txtCIP4->Caption = banco.CIP();
  e->txtCarteira->Caption = carteira;
  e->txtParcela->Caption = IntToStrZero(t.Parcela(), 3) + u" /";
  e->txtTotPar->Caption = IntToStrZero(t.TotalParcelas(), 3);
  const TZuvoSacado& s = t.Sacado();
  e->txtEndSacado->Caption = s.Logradouro() + u" " + s.Numero() + u" " + s.Complemento() + u" " + s.Bairro();
  e->txtCidadeSacado->Caption = s.Cidade() + u" " + s.UF() + u" " + s.CEP();
  e->txtCPF->Caption = u"CPF/CNPJ: " + DocumentoSacado(t);
  e->txtCPFCarne2->Caption = DocumentoSacado(t);
  e->mIntrucoes->SetText(MensagemPadrao.Text());
  e->txtLinhaDigitavelCarne->Caption = linhaDigitavel;
  e->imgBarrasCarne->Width = 432 * fEscala;
  e->imgBarrasCarne->Caption = codigoBarras;
  e->txtOrientacoesBancoCarne->SetText(banco.OrientacoesBanco().Text());
  printEMVPix(t.QrCode().emv(), e->imgQRCodePixCarne, e->RLBand3);
  const std::u16string avalista = LinhaAvalista(t);
  e->txtNomeSacadorAval4->Caption = avalista.empty() ? std::u16string() : avalista + u" " + EnderecoAvalista(t);
}

}  // namespace tavro
