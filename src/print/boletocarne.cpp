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
  TRLReport& r = Relatorio(fBoletoCarne, u"BoletoCarne", 210, 297, 5, 2, 5, 0, 13);
  LigarEventos(r);

  // The leaf is 22 px taller than it was drawn, so that its stub holds the longest beneficiary,
  // payer and bank's guidance; its cut line, which kept only 0.4 mm below the barcode's bars, is
  // now well clear of them. Two leaves still fit on a page.
  TRLBand* b = e->RLBand3 = Banda(r, 19, 756, 396);
  b->BeforePrint = [this](bool&) { RLBand3BeforePrint(); };
  e->ImgLoja = Imagem(b, 5, 0, 140, 41, true);
  e->imgBancoCarne = Imagem(b, 152, 0, 101, 41, true);
  e->txtNumeroBanco = Campo(b, 254, 12, 72, 27, 24, B, C);
  // Clear of the rule left of it, which its first digit touched at 326.
  e->txtLinhaDigitavelCarne = Campo(b, 328, 19, 416, 18, 15);
  Rotulo(b, 0, 43, 28, u"Parcela");
  Rotulo(b, 66, 43, 41, u"Vencimento");
  Rotulo(b, 154, 43, 70, u"Local de Pagamento");
  Rotulo(b, 572, 43, 41, u"Vencimento");
  // A blank's width after the installment and its slash; the stub's texts end 1 mm left of its
  // cut line.
  e->txtParcela = Campo(b, 1, 52, 29, 14, 9, false, R);
  e->txtTotPar = Campo(b, 32, 52, 23, 14, 9);
  e->txtVencCanhoto = Campo(b, 56, 52, 80, 13, 11, B, C);
  e->txtLocal = Memo(b, 154, 52, 409, 14, 11, true);
  e->txtVencCarne2 = Campo(b, 572, 53, 172, 13, 11, B, R);
  // The beneficiary line and its address under it share the row: a long name takes a second line.
  e->txtCedenteCarne = Memo(b, 200, 67, 365, 26, 9, true);
  e->txtCedenteCarne->Continuo = true;
  Rotulo(b, 0, 71, 103, u"Agência / Código Beneficiário");
  Rotulo(b, 154, 71, 42, u"Beneficiário");
  Rotulo(b, 572, 71, 91, u"Agência / Código Beneficiario");
  e->txtCodCedenteCarne = Campo(b, 5, 79, 129, 13, 11, false, R);
  e->txtCodCedenteCarne2 = Campo(b, 572, 80, 172, 13, 11, false, R);
  Rotulo(b, 0, 95, 29, u"Espécie");
  Rotulo(b, 58, 95, 40, u"Quantidade");
  Rotulo(b, 152, 96, 68, u"Data do Documento");
  Rotulo(b, 247, 96, 79, u"Número do Documento");
  Rotulo(b, 347, 96, 47, u"Espécie Doc.");
  Rotulo(b, 418, 96, 23, u"Aceite");
  Rotulo(b, 479, 96, 82, u"Data do Processamento");
  Rotulo(b, 572, 96, 53, u"Nosso Número");
  Campo(b, 0, 105, 42, 13, 11, false, C, u"R$");
  e->txtDataDocto = Campo(b, 152, 106, 84, 13, 11, false, C);
  e->txtNumeroDocto = Campo(b, 247, 106, 94, 13, 11, false, C);
  e->txtEspecieDoc = Campo(b, 347, 106, 68, 13, 11, false, C);
  e->txtAceite = Campo(b, 418, 106, 56, 13, 11, false, C);
  e->txtDataProces = Campo(b, 479, 106, 86, 13, 11, false, C);
  e->txtNossoNumCan = Campo(b, 572, 106, 172, 13, 11, false, R);
  e->rlCIP4 = Traco(b, 214, 120, 1, 26);
  Rotulo(b, 0, 121, 87, u"( = ) Valor do Documento");
  Rotulo(b, 152, 121, 49, u"Uso do Banco");
  e->lblCIP4 = Rotulo(b, 216, 121, 15, u"CIP");
  Rotulo(b, 247, 121, 30, u"Carteira");
  Rotulo(b, 298, 121, 29, u"Espécie");
  Rotulo(b, 348, 121, 40, u"Quantidade");
  Rotulo(b, 479, 121, 20, u"Valor");
  Rotulo(b, 572, 121, 87, u"( = ) Valor do Documento");
  e->txtValorCarne = Campo(b, 0, 131, 136, 13, 11, B, R);
  e->txtUsoBanco = Campo(b, 155, 131, 50, 13, 11, false, C);
  e->txtCIP4 = Campo(b, 216, 131, 28, 13, 11, false, C);
  e->txtCarteira = Campo(b, 247, 131, 50, 13, 11, false, C);
  Campo(b, 298, 131, 44, 13, 11, false, C, u"R$");
  e->txtValorCar = Campo(b, 572, 131, 172, 13, 11, B, R);
  // Quantity times value: the sign stands left of the value box's rule, which ran through it at 474.
  Rotulo(b, 469, 132, 5, u"x");
  Rotulo(b, 0, 146, 92, u"( - ) Desconto / Abatimento");
  Memo(b, 152, 146, 328, 15, 8, false)->SetText(u"Instruções (Texto de responsabilidade do beneficiário.)");
  Rotulo(b, 572, 146, 92, u"( - ) Desconto / Abatimento");
  e->imgQRCodePixCarne = Imagem(b, 490, 152, 73, 73, true);
  e->mIntrucoes = Memo(b, 154, 155, 327, 71, 8, true);
  Rotulo(b, 0, 159, 62, u"( + ) Mora / Multa");
  Rotulo(b, 0, 171, 68, u"( = ) Valor Cobrado");
  Rotulo(b, 572, 173, 62, u"( + ) Mora / Multa");
  Rotulo(b, 0, 182, 69, u"Número Documento");
  e->txtNumeroDocumentoCarne = Campo(b, 3, 190, 133, 12, 9, false, R);
  Rotulo(b, 572, 200, 68, u"( = ) Valor Cobrado");
  Rotulo(b, 0, 202, 53, u"Nosso Número");
  e->txtNossoNumeroCarne = Campo(b, 4, 211, 132, 12, 9, false, R);
  // The stub's beneficiary, payer and bank guidance take the room down to its captions: a long
  // text takes more lines and moves the ones below down.
  TRLPilha* p = Pilha(b, 0, 225, 141, 141);
  e->memoEndCedenteCarne = Memo(p, 0, 225, 136, 58, 8, dado::Cedente);
  e->txtNomeSacadoCarne = Memo(p, 0, 282, 136, 23, 8, dado::Sacado);
  H(p, 281.5, 0, 141);
  e->txtCPF = Memo(p, 0, 305, 136, 11, 8, dado::DocumentoSacado);
  e->txtOrientacoesBancoCarne = Memo(p, 0, 316, 136, 50, 7, dado::Orientacoes);
  // Name, address and guarantor of the payer down to the rule above the barcode.
  p = Pilha(b, 151, 233, 414, 54.5);
  e->txtSacadoCarne = Memo(p, 188, 233, 377, 28, 9, dado::Sacado);
  e->txtSacadoCarne->Continuo = true;
  Legenda(p, 152, 234, 31, 10, 8, u"Pagador");
  e->txtNomeSacadorAval4 = Memo(p, 235, 262, 325, 26, 9, dado::Avalista);
  Legenda(p, 151, 262, 78, 12, 9, u"Beneficiário Final:");
  Rotulo(b, 571, 234, 82, u"CPF / CNPJ do Sacado");
  e->txtCPFCarne2 = Campo(b, 570, 244, 204, 13, 9);
  Rotulo(b, 571, 260, 57, u"Código de Baixa");
  Rotulo(b, 643, 292, 80, u"Autenticação Mecânica");
  e->imgBarrasCarne = Barras(b, 156, 295, 465, 66);
  Rotulo(b, 642, 305, 101, u"Ficha de Compensação", B);
  // The two captions share the stub's width, apart, and end 1 mm left of its cut line.
  Campo(b, 0, 367, 64, 12, 8, false, TRLAlign::taLeft, u"Recibo do Pagador");
  Campo(b, 68, 367, 68, 12, 8, false, R, u"Autenticar no Verso");
  Tesoura(b, 0, 378);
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
  H(b, 288.5, 149, 753);
  H(b, 384.5, 0, 756, true);
  V(b, 55.5, 94, 121);
  V(b, 56.5, 41, 66);
  // The stub's cut line keeps the barcode's 5 mm quiet zone: the bars start 19 px to its right.
  V(b, 140.5, 0, 375, true);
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
  e->txtNomeSacadoCarne->SetText(u"Pagador: " + t.Sacado().NomeSacado());
  e->txtLocal->SetText(t.LocalPagamento());
  const std::u16string endereco = EnderecoCurtoCedente();
  PorDado(e->txtCedenteCarne, {{dado::Cedente, LinhaCedente()}, {dado::EnderecoCedente, endereco}});
  e->memoEndCedenteCarne->Lines = {u"Beneficiário: " + c.Nome() + u" - " + endereco + u" " + RotuloDocCedente() +
                                   c.CNPJCPF()};
  e->memoEndCedenteCarne->Dados = {{dado::Cedente, c.Nome()}, {dado::EnderecoCedente, endereco}};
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
  // The city line follows the short address on the same line.
  PorDado(e->txtSacadoCarne, {{dado::Sacado, s.NomeSacado()},
                              {dado::EnderecoSacado, s.Logradouro() + u" " + s.Numero() + u" " + s.Complemento() +
                                                         u" " + s.Bairro() + u"  " + s.Cidade() + u" " + s.UF() +
                                                         u" " + s.CEP()}});
  e->txtCPF->SetText(u"CPF/CNPJ: " + DocumentoSacado(t));
  e->txtCPFCarne2->Caption = DocumentoSacado(t);
  e->mIntrucoes->SetText(MensagemPadrao.Text());
  e->txtLinhaDigitavelCarne->Caption = linhaDigitavel;
  e->imgBarrasCarne->Width = 432 * fEscala;
  e->imgBarrasCarne->Caption = codigoBarras;
  e->txtOrientacoesBancoCarne->SetText(banco.OrientacoesBanco().Text());
  printEMVPix(t.EmvImpressao(), e->imgQRCodePixCarne, e->RLBand3);
  const std::u16string avalista = LinhaAvalista(t), enderecoAvalista = EnderecoAvalista(t);
  e->txtNomeSacadorAval4->SetText(avalista.empty() ? std::u16string() : avalista + u" " + enderecoAvalista);
  e->txtNomeSacadorAval4->Dados = {{dado::Avalista, avalista}, {dado::EnderecoAvalista, enderecoAvalista}};
}

}  // namespace tavro
