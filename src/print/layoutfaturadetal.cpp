// The detailed invoice report LayoutFaturaDetal: per title an invoice head with the company logo,
// a free-text detail box, and at the foot of the page the payer's receipt and the compensation
// form; a title that asks for it gets a back page for posting the invoice as a letter.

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
}  // namespace

void TZuvoBoletoFCReportFr::CriarLayoutFaturaDetal() {
  TRLReport& r = Relatorio(fLayoutFaturaDetal, u"LayoutFaturaDetal", 210, 297, 4, 5, 3, 5, 11, u"MS Sans Serif");
  // As wide as the margin beside the bands, so that a long text can take two lines.
  e->txtSwHouseCentDet = TextoLateral(r, 3, 564, 168, 12);
  // Drawn at the edge as the other text is: a line of 9 px text from 7 reaches into the bands, which
  // start at 15, and the compensation form's rules would run into the letters.
  // It ends 1 mm above the compensation form's barcode, whose quiet zone it would otherwise
  // narrow to less than the 5 mm a bank's reader needs.
  e->txtSwHouseDet = TextoLateral(r, 3, 833, 194, 12);
  LigarEventos(r, e->txtSwHouseCentDet, e->txtSwHouseDet);

  // ---- Invoice head ----
  TRLBand* b = e->RLBandReciboPagDetal = Banda(r, 15, 768, 129, u"RLBandReciboPagDetal");
  b->BeforePrint = [this](bool&) { RLBandReciboPagDetalBeforePrint(); };
  // The beneficiary line, its street and its city down to the rule: a long line takes more lines
  // and moves the ones below down.
  TRLPilha* p = Pilha(b, 189, 5, 576, 45);
  e->txtNomeCedenteTopDet = Memo(p, 189, 5, 576, 17, 13, dado::Cedente, B);
  e->txtEnderecoCedenteTopDet = Memo(p, 190, 22, 575, 14, 11, dado::EnderecoCedente);
  e->txtCidadeCedenteTopDet = Memo(p, 190, 36, 575, 14, 11, dado::EnderecoCedente);
  e->imgBancoTopDet = Imagem(b, 1, 7, 179, 42, false);
  Rotulo(b, 292, 52, 71, u"Valor do Documento");
  Rotulo(b, 6, 54, 68, u"Data do Documento");
  Rotulo(b, 142, 54, 47, u"Competência");
  Rotulo(b, 451, 54, 41, u"Vencimento");
  Rotulo(b, 581, 54, 79, u"Número do Documento");
  e->txtDataDocumentoTopDet = Campo(b, 6, 64, 108, 14, 12);
  e->txtCompetenciaTopDet = Campo(b, 142, 64, 84, 14, 12);
  e->txtValorDocumentoTopDet = Campo(b, 279, 64, 132, 14, 12, B, C);
  e->txtNumeroDocumentoTopDet = Campo(b, 581, 64, 161, 14, 12, B);
  e->txtDataVencimentoTopDet = Campo(b, 451, 65, 106, 14, 12, B);
  // The payer's name, street and city the same way.
  p = Pilha(b, 42, 83, 516, 42.5);
  e->txtNomeSacadoTopDet = Memo(p, 42, 83, 516, 15, 12, dado::Sacado, B);
  e->txtEnderecoSacadoTopDet = Memo(p, 42, 98, 516, 13, 11, dado::EnderecoSacado);
  e->txtCidadeSacadoTopDet = Memo(p, 42, 111, 516, 14, 11, dado::EnderecoSacado);
  Rotulo(b, 6, 85, 30, u"Pagador");
  Rotulo(b, 582, 92, 57, u"Código de Baixa");
  e->txtCodigoBaixaTopDet = Campo(b, 582, 103, 161, 14, 12);
  H(b, 51.5, 0, 763);
  H(b, 80.5, 0, 763);
  H(b, 126.5, 2, 765);
  V(b, 132, 51, 81);
  V(b, 187, 3, 53);
  V(b, 267, 51, 81);
  V(b, 428, 51, 81);
  V(b, 572, 51, 128);

  // ---- Detail box ----
  b = e->RLBandDetalhamento = Banda(r, 15, 768, 364, u"RLBandDetalhamento");
  b->BeforePrint = [this](bool&) { RLBandDetalhamentoBeforePrint(); };
  Rotulo(b, 9, 5, 83, u"Detalhamento do Boleto:");
  e->txtDetalhamento = Memo(b, 21, 16, 724, 345, 9, true, u"Courier New");

  // ---- Payer's receipt, at the foot of the page with the form ----
  b = e->RLBand6 = Banda(r, 15, 768, 203, u"RLBand6", true);
  b->BeforePrint = [this](bool&) { RLBand6BeforePrint(); };
  Ficha& rp = e->RecPagDet;
  rp.Banda = b;
  rp.Logo = Imagem(b, 1, 2, 179, 40, false);
  rp.NumeroBanco = Campo(b, 186, 12, 78, 29, 29, B, C);
  Campo(b, 618, 19, 129, 18, 15, false, R, u"Recibo do Pagador");
  Rotulo(b, 552, 46, 41, u"Vencimento");
  Rotulo(b, 4, 47, 70, u"Local de Pagamento");
  rp.LocalPagamento = Memo(b, 84, 47, 453, 18, 9, true);
  rp.Vencimento = Campo(b, 599, 52, 145, 13, 11, B, R);
  Rotulo(b, 552, 68, 53, u"Nosso Número");
  Rotulo(b, 4, 69, 42, u"Beneficiário");
  rp.Cedente = Campo(b, 48, 69, 489, 13, 11);
  rp.NossoNumero = Campo(b, 553, 76, 191, 13, 11, false, R);
  e->txtEndCedenteRecPagDet = Campo(b, 48, 83, 489, 14, 11);
  Rotulo(b, 552, 92, 70, u"Valor do Documento");
  rp.Valor = Campo(b, 622, 95, 122, 13, 11, B, R);
  Rotulo(b, 4, 100, 31, u"Pagador");
  e->txtNomePagadorRecPagDet = Campo(b, 48, 101, 489, 13, 11);
  Rotulo(b, 552, 112, 93, u"( - ) Desconto / Abatimento");
  e->txtEndPagadorRecPagDet = Campo(b, 48, 115, 489, 14, 11);
  Campo(b, 645, 115, 99, 13, 11, false, R);  // discount, left for the bank
  Rotulo(b, 3, 131, 69, u"Data do Documento");
  Rotulo(b, 101, 131, 79, u"Número do Documento");
  Rotulo(b, 235, 131, 47, u"Espécie Doc.");
  Rotulo(b, 306, 131, 30, u"Carteira");
  Rotulo(b, 387, 131, 103, u"Agencia / Codigo Beneficiário");
  Rotulo(b, 552, 131, 87, u"( + ) Mora / Multa / Juros");
  Campo(b, 552, 143, 192, 12, 11, false, R);
  rp.DataDocumento = Campo(b, 9, 144, 66, 11, 9, B);
  rp.NumeroDocumento = Campo(b, 100, 144, 110, 11, 9, B, C);
  rp.EspecieDoc = Campo(b, 235, 144, 40, 11, 9, B, C);
  rp.Carteira = Legenda(b, 311, 144, 40, 11, 9, {}, B, C);
  rp.CodigoCedente = Legenda(b, 387, 144, 103, 11, 9, {}, B);
  Rotulo(b, 552, 158, 68, u"( = ) Valor Cobrado");
  Rotulo(b, 92, 159, 96, u"Autenticação Mecânica");
  Campo(b, 552, 168, 192, 13, 11, false, R);
  Tesoura(b, 0, 185);
  H(b, 44.5, 0, 763);
  H(b, 68, 0, 763);
  H(b, 91, 540, 764);
  H(b, 98.5, 0, 539);
  H(b, 111, 539, 763);
  H(b, 130.5, 0, 763);
  H(b, 156.5, 0, 763);
  H(b, 182.5, 0, 763);
  H(b, 192, 0, 763, true);
  V(b, 90.5, 129, 158);
  V(b, 182.5, 3, 44);
  V(b, 220, 128, 183);
  V(b, 268.5, 3, 44);
  V(b, 301, 129, 158);
  V(b, 377, 129, 158);
  V(b, 539.5, 44, 183);

  // ---- Compensation form ----
  b = e->RLBand8 = Banda(r, 15, 768, 388, u"RLBand8", true);
  b->BeforePrint = [this](bool&) { RLBand8BeforePrint(); };
  CriarFichaFatura(b, e->Det, false);

  // ---- Back page for posting the invoice as a letter, folded in three ----
  b = e->rlVerso = Banda(r, 15, 768, 1049, u"rlVerso");
  b->Visible = false;
  Retangulo(b, 18, 23, 728, 296);
  e->imgVersoBancoTopDet = Imagem(b, 42, 78, 161, 42, false);
  e->txtEmpNome = Campo(b, 208, 90, 520, 22, 16);
  e->txtEmpNome->Dado = dado::Fantasia;
  Retangulo(b, 16, 371, 728, 324);
  e->imgVersoBancoTopDet2 = Imagem(b, 42, 382, 161, 42, false);
  e->txtEmpNome2 = Campo(b, 208, 394, 520, 22, 16);
  e->txtEmpNome2->Dado = dado::Fantasia;
  // The lines of both addresses keep to their frames, 8 px short of the right edge: a long one
  // shrinks, or takes a second line where the next line leaves room, as any fixed box does.
  Retangulo(b, 30, 480, 698, 134);
  e->txtDestinatarioNome = Campo(b, 56, 490, 664, 21, 13);
  e->txtDestinatarioEndereco = Campo(b, 56, 511, 664, 24, 13);
  e->txtDestinatarioBairro = Campo(b, 56, 535, 664, 24, 13);
  e->txtDestinatarioCidade = Campo(b, 56, 559, 664, 24, 13);
  e->txtDestinatarioCEP = Campo(b, 56, 583, 664, 16, 13);
  Campo(b, 20, 740, 722, 22, 16, false, C, u"Remetente");
  Retangulo(b, 19, 765, 719, 125);
  e->txtRemententeNome = Campo(b, 48, 775, 682, 21, 13);
  e->txtRemetenteEndereco = Campo(b, 48, 796, 682, 24, 13);
  e->txtRemetenteBairro = Campo(b, 48, 820, 682, 24, 13);
  e->txtRemetenteCidade = Campo(b, 48, 844, 682, 24, 13);
  e->txtRemetenteCep = Campo(b, 48, 868, 682, 16, 13);
  e->txtDestinatarioNome->Dado = dado::Sacado;
  e->txtRemententeNome->Dado = dado::Fantasia;
  for (TRLLabel* l : {e->txtDestinatarioEndereco, e->txtDestinatarioBairro, e->txtDestinatarioCidade})
    l->Dado = dado::EnderecoSacado;
  for (TRLLabel* l : {e->txtRemetenteEndereco, e->txtRemetenteBairro, e->txtRemetenteCidade})
    l->Dado = dado::EnderecoCedente;
  Campo(b, 23, 895, 714, 22, 16, false, C, u"Para uso dos Correios");
  Retangulo(b, 20, 918, 719, 124);
  Retangulo(b, 471, 918, 268, 124);
  Campo(b, 477, 925, 256, 16, 11, false, C, u"Reintegrado ao Serviço Postal em:");
  // Check boxes for the postal service, two columns of five.
  const char16_t* const motivos[2][5] = {
      {u"Mudou-se", u"Endereço insuficiente", u"Não existe o nº indicado", u"Desconhecido", u"Recusado"},
      {u"Não procurado", u"Ausente", u"Falecido", u"Inf. escrita pelo porteiro / síndico", nullptr}};
  for (int coluna = 0; coluna < 2; ++coluna)
    for (int linha = 0; linha < 5; ++linha) {
      const double y = 929 + 21 * linha;
      Retangulo(b, coluna ? 235 : 27, y, 28, 18);
      if (motivos[coluna][linha]) Legenda(b, coluna ? 269 : 61, y + 2, 120, 14, 11, motivos[coluna][linha]);
    }
  Legenda(b, 580, 959, 48, 24, 21, u"/     /", B, C);
  Retangulo(b, 471, 985, 268, 57);
  Campo(b, 478, 986, 254, 16, 11, false, C, u"Responsável / Visto");
  // The folding lines.
  H(b, 354, -2, 788, true);
  H(b, 728, -2, 788, true);
}

// ---- Handlers ----

void TZuvoBoletoFCReportFr::RLBandReciboPagDetalBeforePrint() {
  TZuvoTitulo& t = GetZuvoTitulo();
  const TZuvoCedente& c = Boleto().Cedente();
  const TZuvoSacado& s = t.Sacado();
  // A company logo belongs to its own title: one without a logo file shows an empty box.
  e->imgBancoTopDet->Picture.reset();
  CarregarLogoEmpresa(t, e->imgBancoTopDet);
  e->txtNomeCedenteTopDet->SetText(LinhaCedente());
  // Number and complement run together here, as the invoice head has always printed them.
  e->txtEnderecoCedenteTopDet->SetText(c.Logradouro() + u" " + c.NumeroRes() + c.Complemento());
  e->txtCidadeCedenteTopDet->SetText(u"CEP: " + c.CEP() + u", " + c.Bairro() + u", " + c.Cidade() + u" - " + c.UF());
  e->txtDataDocumentoTopDet->Caption = TextoData(t.DataDocumento());
  e->txtCompetenciaTopDet->Caption = t.Competencia();
  e->txtValorDocumentoTopDet->Caption = FormatFloatBr(t.ValorDocumento(), u"R$ ###,###,##0.00");
  e->txtNumeroDocumentoTopDet->Caption = t.NumeroDocumento();
  e->txtDataVencimentoTopDet->Caption = TextoData(t.Vencimento());
  e->txtNomeSacadoTopDet->SetText(s.NomeSacado());
  e->txtEnderecoSacadoTopDet->SetText(RuaSacado(t));
  e->txtCodigoBaixaTopDet->Caption = Boleto().Banco().MontarCampoNossoNumero(t);
  e->txtCidadeSacadoTopDet->SetText(u"CEP: " + s.CEP() + u", " + s.Bairro() + u", " + s.Cidade() + u" - " + s.UF());
  e->rlVerso->Visible = t.Verso();
  if (t.Verso()) Verso(t);
}

void TZuvoBoletoFCReportFr::RLBandDetalhamentoBeforePrint() {
  e->txtDetalhamento->SetText(std::as_const(GetZuvoTitulo()).Detalhamento().Text());
}

void TZuvoBoletoFCReportFr::RLBand6BeforePrint() {
  TZuvoTitulo& t = GetZuvoTitulo();
  Ficha& f = e->RecPagDet;
  PreencherFicha(f, t);
  f.Carteira->Caption = t.Carteira();
  TextoPorComprimento(e->txtEndCedenteRecPagDet, EnderecoCepCedente());
  e->txtNomePagadorRecPagDet->Caption = LinhaPagadorRecibo(t);
  e->txtEndPagadorRecPagDet->Caption = EnderecoCepSacado(t);
}

void TZuvoBoletoFCReportFr::RLBand8BeforePrint() {
  TZuvoTitulo& t = GetZuvoTitulo();
  const TZuvoCedente& c = Boleto().Cedente();
  const TZuvoSacado& s = t.Sacado();
  Ficha& f = e->Det;
  PreencherFicha(f, t);
  f.Carteira->Caption = t.Carteira();
  f.EnderecoCedente->Caption = c.Logradouro() + u" " + c.NumeroRes() + u" " + c.Complemento() + u" " + u"CEP: " +
                               c.CEP() + u", " + c.Bairro() + u", " + c.Cidade() + u" " + c.UF();
  f.EnderecoPagador->Caption = RuaSacado(t);
  f.CidadePagador->Caption = u"CEP: " + s.CEP() + u", " + s.Bairro() + u", " + s.Cidade() + u" " + s.UF();
  f.Avalista->Caption = s.SacadoAvalista().NomeAvalista();
}

void TZuvoBoletoFCReportFr::Verso(TZuvoTitulo& t) {
  const TZuvoCedente& c = Boleto().Cedente();
  const TZuvoSacado& s = t.Sacado();
  for (TRLImage* img : {e->imgVersoBancoTopDet, e->imgVersoBancoTopDet2}) {
    img->Picture.reset();
    CarregarLogoEmpresa(t, img);
  }
  e->txtEmpNome->Caption = c.FantasiaCedente();
  e->txtEmpNome2->Caption = c.FantasiaCedente();
  e->txtDestinatarioNome->Caption = s.NomeSacado();
  e->txtDestinatarioEndereco->Caption = s.Logradouro() + u"  " + s.Numero() + u"  " + s.Complemento();
  e->txtDestinatarioBairro->Caption = s.Bairro();
  e->txtDestinatarioCidade->Caption = s.Cidade() + u" " + s.UF();
  e->txtDestinatarioCEP->Caption = s.CEP();
  e->txtRemententeNome->Caption = c.FantasiaCedente() + u"  " + c.Telefone();
  e->txtRemententeNome->Dados = {{dado::Fantasia, c.FantasiaCedente()}, {dado::TelefoneCedente, c.Telefone()}};
  e->txtRemetenteEndereco->Caption = c.Logradouro() + u" " + c.NumeroRes() + u" " + c.Complemento();
  e->txtRemetenteBairro->Caption = c.Bairro();
  e->txtRemetenteCidade->Caption = c.Cidade() + u" " + c.UF();
  e->txtRemetenteCep->Caption = c.CEP();
}

}  // namespace tavro
