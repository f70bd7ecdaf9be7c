// The A5 booklet report LayoutCarneA5: one title to an A5 landscape page, the payer's receipt
// across the top and, below a cut line with scissors, the compensation form.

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

void TZuvoBoletoFCReportFr::CriarLayoutCarneA5() {
  TRLReport& r = Relatorio(fLayoutCarneA5, u"LayoutCarneA5", 210, 148, 4, 5, 3, 5, 11, u"MS Sans Serif");
  // Drawn 4 px further out than the layout was: a line of 9 px text from 7 reaches into the band,
  // which starts at 15, and the band's rules would run into the letters.
  e->txtCA5Sw = TextoLateral(r, 3, 22, 220, 12);
  LigarEventos(r, e->txtCA5Sw);

  TRLBand* b = e->RLBandCarneA5Topo = Banda(r, 15, 768, 519, u"RLBandCarneA5Topo");
  b->BeforePrint = [this](bool&) { RLBandCarneA5TopoBeforePrint(); };

  // ---- Payer's receipt ----
  Ficha& p = e->A5Recibo;
  p.Banda = b;
  Campo(b, 292, 0, 465, 18, 11, false, R, u"Recibo do Pagador");
  p.Logo = Imagem(b, 3, 2, 180, 29, false);
  p.NumeroBanco = Campo(b, 191, 4, 102, 29, 21, B, C);
  p.LinhaDigitavel = Campo(b, 296, 14, 466, 19, 16);
  Legenda(b, 2, 34, 46, 14, 11, u"Pagador:");
  // The payer's name and address down to the rule, the name as wide as the address: a long one
  // takes a second line and moves the address down.
  TRLPilha* pilha = Pilha(b, 52, 34, 516, 39);
  e->txtNomePagador1CA5 = Memo(pilha, 52, 34, 516, 12, 11, dado::Sacado);
  e->txtEnderecoPagador1CA5 = Memo(pilha, 52, 45, 516, 25, 11, dado::EnderecoSacado);
  Rotulo(b, 584, 36, 45, u"CPF / CNPJ");
  p.DocumentoPagador = Campo(b, 584, 44, 168, 14, 11);
  Rotulo(b, 3, 77, 53, u"Nosso Número");
  Rotulo(b, 127, 77, 79, u"Numero do Documento");
  Rotulo(b, 420, 78, 71, u"Valor do Documento");
  Rotulo(b, 584, 78, 56, u"( = ) Valor Pago");
  Rotulo(b, 289, 79, 41, u"Vencimento");
  p.NossoNumero = Campo(b, 3, 86, 113, 14, 11, false, R);
  p.NumeroDocumento = Campo(b, 143, 86, 120, 13, 11, false, C);
  p.Valor = Campo(b, 449, 86, 113, 13, 11, B, R);
  p.Vencimento = Campo(b, 291, 87, 99, 13, 11, B, R);
  Campo(b, 615, 88, 130, 12, 11, false, R);  // amount paid, left for the bank
  Rotulo(b, 6, 108, 44, u"Beneficiário");
  // The beneficiary line as wide as its address under it, both down to the rule.
  pilha = Pilha(b, 3, 116, 750, 31);
  e->txtCedente1CA5 = Memo(pilha, 4, 116, 749, 14, 11, dado::Cedente);
  e->txtEnderecoCedente1CA5 = Memo(pilha, 3, 130, 750, 11, 9, dado::EnderecoCedente);
  Rotulo(b, 7, 150, 103, u"Agência / Código Beneficiário");
  Rotulo(b, 524, 153, 96, u"Autenticação Mecânica");
  p.CodigoCedente = Campo(b, 8, 158, 172, 14, 11, false, R);
  Tesoura(b, 739, 180);

  // ---- Compensation form ----
  Ficha& f = e->A5;
  f.Banda = b;
  f.Logo = Imagem(b, 4, 194, 178, 29, false);
  f.NumeroBanco = Campo(b, 186, 200, 80, 23, 21, B, C);
  f.LinhaDigitavel = Campo(b, 272, 204, 488, 19, 16);
  Rotulo(b, 4, 224, 70, u"Local de Pagamento");
  Rotulo(b, 574, 224, 41, u"Vencimento");
  f.Vencimento = Campo(b, 575, 232, 172, 13, 12, B, R);
  f.LocalPagamento = Memo(b, 4, 233, 533, 17, 9, true);
  Rotulo(b, 4, 250, 42, u"Beneficiário");
  f.Cedente = Campo(b, 50, 250, 518, 13, 9);
  Rotulo(b, 574, 250, 103, u"Agência / Código Beneficiário");
  f.CodigoCedente = Campo(b, 575, 258, 172, 14, 11, false, R);
  e->txtEnderecoCedente2CA5 = Memo(b, 50, 260, 504, 11, 9, true);
  LinhaDocumento(b, f, 274, 283, 574, 172, 11);
  // The CIP box of this layout shows for every bank.
  Rotulo(b, 99, 298, 15, u"CIP");
  f.CIP = Campo(b, 99, 306, 26, 12, 11, false, C);
  LinhaUsoBanco(b, f, 298, 306, 575, 172, 12, u"Espécie Moeda", 84);
  Rotulo(b, 574, 321, 92, u"( - ) Desconto / Abatimento");
  Memo(b, 4, 323, 477, 17, 8, false)->SetText(u"Instruções (Texto de responsabilidade do beneficiário.)");
  f.QrCode = Imagem(b, 494, 325, 65, 65, true);
  Campo(b, 651, 329, 96, 12, 11, false, R);  // discount, left for the bank
  f.Instrucoes = Memo(b, 3, 331, 478, 55, 9, true, u"Courier New");
  Legenda(b, 573, 344, 87, 12, 8, u"( + ) Mora / Multa / Juros");
  Campo(b, 648, 352, 98, 13, 12, false, R);
  Legenda(b, 574, 369, 68, 12, 8, u"( = ) Valor Cobrado");
  Campo(b, 574, 378, 172, 12, 12, false, R);
  // Name and address of the payer, then the guarantor with its caption, down to the rule above
  // the barcode: a long text takes more lines and moves the ones below down.
  pilha = Pilha(b, 3, 396, 406, 67.5);
  e->txtNomePagador2CA5 = Memo(pilha, 53, 396, 356, 12, 11, dado::Sacado);
  Legenda(pilha, 3, 396, 43, 12, 11, u"Pagador");
  e->txtEnderecoPagador2CA5 = Memo(pilha, 52, 407, 349, 25, 11, dado::EnderecoSacado);
  e->txtBenefeciario2CA5 = Memo(pilha, 72, 433, 337, 25, 11, dado::Avalista);
  e->txtBenefeciario2CA5->Continuo = true;
  Legenda(pilha, 3, 431, 60, 12, 11, u"Beneficiário");
  Legenda(pilha, 3, 442, 45, 12, 11, u"Final:");
  Rotulo(b, 420, 396, 45, u"CPF / CNPJ");
  f.DocumentoPagador = Campo(b, 420, 405, 147, 16, 11);
  Rotulo(b, 423, 433, 57, u"Código de Baixa");
  Campo(b, 420, 443, 121, 16, 11);  // write-off code, left for the bank
  Rotulo(b, 561, 466, 175, u"Autenticação Mecânica - Ficha de Compensação");
  // 13 mm high, as the banks' manuals ask: the band runs 9 px further down the page for it.
  f.Barras = Barras(b, 2, 469, 414, 13 * RLPixelsPorMM);

  H(b, 33.5, 0, 766);
  H(b, 75.5, 0, 766);
  // Three pixels higher than drawn first: there the rule ran through the caption "Beneficiário".
  H(b, 106.5, 3, 767);
  H(b, 148, 4, 768);
  H(b, 188, 0, 767, true);  // the cut between receipt and form, scissors at its right end
  H(b, 224, 0, 766);
  H(b, 249.5, 0, 766);
  H(b, 273.5, 0, 766);
  H(b, 297.5, 0, 766);
  H(b, 320.5, 0, 766);
  H(b, 342.5, 570, 766);
  H(b, 367.5, 570, 766);
  H(b, 394.5, 1, 766);
  H(b, 464.5, 0, 765);
  V(b, 96.5, 297, 321);
  V(b, 121.5, 75, 106);
  V(b, 129.5, 273, 321);
  V(b, 184.5, 195, 224);
  V(b, 189.5, 0, 34);
  V(b, 191.5, 297, 322);
  V(b, 253.5, 273, 321);
  V(b, 266.5, 195, 224);
  V(b, 273.5, 74, 106);
  V(b, 293.5, 0, 34);
  V(b, 326.5, 273, 298);
  V(b, 343.5, 148, 176);
  V(b, 399.5, 273, 321);
  V(b, 407.5, 76, 106);
  V(b, 569.5, 76, 106);
  V(b, 570.5, 223, 395);
}

void TZuvoBoletoFCReportFr::RLBandCarneA5TopoBeforePrint() {
  TZuvoTitulo& t = GetZuvoTitulo();
  PreencherFicha(e->A5Recibo, t);
  PreencherFicha(e->A5, t);
  // This layout takes the acceptance from the title, not from the bank's rule.
  e->A5.Aceite->Caption = t.Aceite() == TZuvoAceiteTitulo::atSim ? u"S" : u"N";
  const std::u16string endereco = EnderecoSacado(t), cedente = EnderecoCedente();
  e->txtNomePagador1CA5->SetText(t.Sacado().NomeSacado());
  e->txtNomePagador2CA5->SetText(t.Sacado().NomeSacado());
  e->txtEnderecoPagador1CA5->SetText(endereco);
  e->txtEnderecoPagador2CA5->SetText(endereco);
  e->txtCedente1CA5->SetText(LinhaCedente());
  for (TRLMemo* m : {e->txtEnderecoCedente1CA5, e->txtEnderecoCedente2CA5}) {
    m->SetText(cedente);
    m->Dados = DadosEnderecoCedente();
  }
  // The guarantor's line and address, each on its own line.
  std::vector<TRLDado> avalista;
  for (TRLDado linha : {TRLDado{dado::Avalista, LinhaAvalista(t)}, TRLDado{dado::EnderecoAvalista, EnderecoAvalista(t)}})
    if (!linha.Texto.empty()) avalista.push_back(std::move(linha));
  PorDado(e->txtBenefeciario2CA5, std::move(avalista));
}

}  // namespace tavro
