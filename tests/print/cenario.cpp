/*
 * Builds a ready-to-print boleto for the print tests: a fixed beneficiary, a report driver linked
 * to it, and recorders in place of the viewer and printer. The constructor does the wiring, then
 * Titulo adds titles that the barcode, digitable line and Pdf calls read from the shared list. A
 * title must therefore exist before an index is asked for.
 */
#include "print/cenario.h"

#include "util/numbers.h"
#include "util/text.h"

namespace tavro::teste {

Cenario::Cenario()
    : fRelogio(EncodeDate(2024, 3, 1) + 0.5), fRegional(BrazilianFormatSettings()) {
  auto v = std::make_unique<VisualizadorGravador>();
  auto i = std::make_unique<ImpressoraGravadora>();
  // The raw pointers are taken before the moves hand ownership to the driver, so they dangle once
  // another viewer or printer replaces these.
  Visualizador = v.get();
  Impressora = i.get();
  Driver.SetVisualizador(std::move(v));
  Driver.SetImpressora(std::move(i));
  Boleto.SetZuvoBoletoFC(&Driver);
  Driver.SetDirLogo(FromUtf8(Pasta / "logos"));

  Boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBradesco);
  TZuvoCedente& c = Boleto.Cedente();
  c.SetNome(u"Açougue Boi Gordo Ltda");
  c.SetTipoInscricao(TZuvoPessoa::pJuridica);
  c.SetCNPJCPF(u"11222333000181");
  c.SetAgencia(u"1234");
  c.SetAgenciaDigito(u"5");
  c.SetConta(u"0012345");
  c.SetContaDigito(u"6");
  c.SetCodigoCedente(u"0012345");
  c.SetLogradouro(u"Rua das Flores");
  c.SetNumeroRes(u"100");
  c.SetBairro(u"Centro");
  c.SetCidade(u"São Paulo");
  c.SetUF(u"SP");
  c.SetCEP(u"01000-000");
  c.SetTelefone(u"3333-4444");

}

// Runs before any member is destroyed, so the titles go while the driver still exists.
Cenario::~Cenario() { Boleto.ListadeBoletos().Clear(); }

TZuvoTitulo& Cenario::Titulo(const std::u16string& documento, int64_t centavos, TDateTime vencimento,
                             const std::u16string& pagador) {
  TZuvoTitulo& t = Boleto.CriarTituloNaLista();
  t.SetNumeroDocumento(documento);
  t.SetDataDocumento(EncodeDate(2024, 2, 28));
  t.SetDataProcessamento(EncodeDate(2024, 2, 29));
  t.SetVencimento(vencimento);
  t.SetValorDocumento(Currency::FromCents(centavos));
  t.SetCarteira(u"09");
  // The count already includes the new title: the first gets 123, the second 124.
  t.SetNossoNumero(IntToStr(Boleto.ListadeBoletos().Count() + 122));
  t.SetLocalPagamento(u"Pagável em qualquer banco até o vencimento");
  t.SetEspecieDoc(u"DM");
  TZuvoSacado& s = t.Sacado();
  s.SetNomeSacado(pagador);
  s.SetCNPJCPF(u"12345678909");
  s.SetLogradouro(u"Avenida Brasil");
  s.SetNumero(u"2000");
  s.SetComplemento(u"Apto 3");
  s.SetBairro(u"Jardins");
  s.SetCidade(u"Rio de Janeiro");
  s.SetUF(u"RJ");
  s.SetCEP(u"20000-000");
  t.Mensagem().Add(u"Não receber após 30 dias do vencimento");
  t.Mensagem().Add(u"Referente à NF " + documento);
  return t;
}

std::string Cenario::Pdf(TZuvoBolLayOut layout, const std::string& nome) {
  Driver.SetLayOut(layout);
  Driver.SetFiltro(TZuvoBoletoFCFiltro::fiPDF);
  Driver.SetNomeArquivo(FromUtf8(Pasta / nome));
  Driver.Imprimir();
  // The name is read back from the driver after printing, and the layout, filter and name stay set
  // on it.
  return ToUtf8(Driver.NomeArquivo());
}

std::u16string Cenario::CodigoBarras(int i) { return Boleto.Banco().MontarCodigoBarras(Boleto.ListadeBoletos()[i]); }

void Cenario::Orientacoes(const std::u16string& texto) {
  TStringList o;
  o.SetText(texto);
  Boleto.Banco().SetOrientacoesBanco(o);
}

std::u16string Cenario::LinhaDigitavel(int i) {
  return Boleto.Banco().MontarLinhaDigitavel(CodigoBarras(i), &Boleto.ListadeBoletos()[i]);
}

std::u16string EmvDeTeste(TZuvoTitulo& t, const std::u16string& txid) {
  // The code is stored in the title, so callers may ignore the returned text.
  t.QrCode().PIXQRCodeDinamico(u"pix.exemplo.com.br/qr/v2/" + txid, txid, t);
  return t.QrCode().emv();
}

}  // namespace tavro::teste
