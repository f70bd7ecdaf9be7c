#include "banks/BancoIndustrialBrasil.h"

#include <cstdint>
#include <string_view>
#include <utility>

#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/tabelas.h"
#include "core/titulo.h"
#include "util/text.h"

namespace tavro {

using enum TZuvoTipoOcorrencia;

namespace {

// No manual of the bank's is kept: its Part is the source. 47 also under the kind of the AUTBANK
// manuals' words for it ("Alteração do Valor Nominal do título").
constexpr TZuvoInstrucaoRemessa kInstrucoes[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaProtestar, u"09"},
    {toRemessaNaoProtestar, u"10"},
    {toRemessaSustarProtesto, u"18"},
    {toRemessaAlterarValorTitulo, u"47"},
    {toRemessaAlteracaoValorNominal, u"47"},
};

constexpr TZuvoEspecieDoc kEspecies[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"CHQ", u"03"}, {u"LC", u"04"}, {u"RC", u"05"},
    {u"AS", u"08"}, {u"DS", u"12"}, {u"CC", u"31"}, {u"OUT", u"99"},
};

}  // namespace

// The one family the layout writes, CNAB 400: its own codes, not Original's.
TZuvoEspeciesDoc TZuvoBancoIndustrialBrasil::EspeciesDoc(TZuvoLayoutRemessa) const {
  return kEspecies;
}

TZuvoInstrucoesRemessa TZuvoBancoIndustrialBrasil::InstrucoesRemessa(TZuvoLayoutRemessa) const { return kInstrucoes; }

std::u16string_view TZuvoBancoIndustrialBrasil::ColunasDoProtesto(TZuvoLayoutRemessa) const {
  return u"157 a 158 e 392 a 393";
}

TZuvoBancoIndustrialBrasil::TZuvoBancoIndustrialBrasil(TZuvoBanco* AOwner) : TZuvoBancoOriginal(AOwner) {
  fpNome = u"BCO INDUSTRIAL";
  fpNumero = 604;
  fpDigito = 1;
  fpTamanhoMaximoNossoNum = 10;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 3;
  // Its wallet "D" stands for 110: the base layout's digits-only rule does not hold here.
  fpCarteiraSoDigitos = false;
}

// --- Nosso número and barcode -----------------------------------------------------------------

// The bank has two wallets, 110 and 121, which the remittance writes as the codes 4 and 6. The
// title holds a numeric wallet zero-filled ("004"), so the numbers are compared as numbers. Any
// other wallet is refused by the barcode and the remittance alike: the remittance used to register
// it as code 0 beside a barcode of another wallet.
std::u16string TZuvoBancoIndustrialBrasil::DefineCarteira(const TZuvoTitulo& ZuvoTitulo) const {
  const std::u16string& carteira = ZuvoTitulo.Carteira();
  const int numero = StrToIntDef(Trim(carteira), -1);
  if (carteira == u"D" || numero == 4 || numero == 110) return u"110";
  if (numero == 6 || numero == 121) return u"121";
  throw Exception(
      Format(u"Carteira (pCarteira) \"%s\" inválida para o %s: utilize 121 ou 110", {ZuvoTitulo.Carteira(), fpNome}));
}

void TZuvoBancoIndustrialBrasil::ValidarCarteira(const TZuvoTitulo& ZuvoTitulo) const { DefineCarteira(ZuvoTitulo); }

std::u16string TZuvoBancoIndustrialBrasil::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  // The digit is the one over the wallet as held, as the detail record carries it.
  return CampoLivre(Cedente().Agencia(), DefineCarteira(ZuvoTitulo), OperacaoObrigatoria(), ZuvoTitulo.NossoNumero(),
                    CalcularDigitoVerificador(ZuvoTitulo));
}

std::u16string TZuvoBancoIndustrialBrasil::MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  return TZuvoBancoClass::MontarCodigoBarras(ZuvoTitulo);
}

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoBancoIndustrialBrasil::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  DefineCarteira(ZuvoTitulo);
  return TZuvoBancoOriginal::MontarCampoNossoNumero(ZuvoTitulo);
}

// --- CNAB 400 -----------------------------------------------------------------------------------

void TZuvoBancoIndustrialBrasil::GerarRegistroHeader400(int, TStringList& ARemessa) {
  GerarHeader400(Cedente().CodigoCedente(), ZuvoBanco()->Nome(), ARemessa, u"Código do cedente");
}

void TZuvoBancoIndustrialBrasil::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  ExigeJurosDoDiaSeguinte(ZuvoTitulo, fpNome);
  // Its boleto carries the beneficiary's operation code: a title registered without it could not
  // be paid.
  OperacaoObrigatoria();
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  const TZuvoSacadoAvalista& avalista = s.SacadoAvalista();
  const bool temAvalista = !avalista.CNPJCPF().empty();

  RecusaSemCampos(t, fpNome, {.baixa = true, .negativacao = true, .instrucao3 = true});
  // Code 1 carries the fine as an amount in cents, code 2 as a rate with four decimals.
  const std::u16string codigoMulta = !(t.PercentualMulta() > 0) ? u"0" : t.MultaValorFixo() ? u"1" : u"2";
  const int64_t valorMulta = MultaRemessa(t, UnidadeMulta::DoTitulo, t.MultaValorFixo() ? 2 : 4, fpNome);
  // Interest only as an amount a day, the discount only as an amount up to its date, the protest in
  // calendar days. The records have no field for a message: its lines are the boleto's only.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia}, 2, fpNome);
  const DescontoRegistro desconto = DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);
  ExigeProtestoEmDiasCorridos(t, fpNome);
  const std::u16string carteira = DefineCarteira(t) == u"110" ? u"4" : u"6";
  const std::u16string especie = CodigoEspecieDoc(t, TZuvoLayoutRemessa::c400);
  // None beside an instruction that writes the title off or withdraws its protest: "10" then.
  const int diasProtesto = DiasProtestoRemessa(t);

  TRegistro r(400);
  r.L(1, 1, u"1")
      .L(2, 3, temAvalista ? (avalista.Pessoa() == TZuvoPessoa::pFisica ? u"03" : u"04")
                           : (c.TipoInscricao() == TZuvoPessoa::pFisica ? u"01" : u"02"))
      .Documento(4, 17, temAvalista ? avalista.CNPJCPF() : c.CNPJCPF(),
                temAvalista ? u"CNPJ/CPF do avalista" : u"CNPJ/CPF do cedente")
      .Codigo(18, 37, c.CodigoCedente(), u"Código do cedente")
      .A(38, 62, t.SeuNumero())
      .NDigitos(63, 72, t.NossoNumero(), u"Nosso Número")
      .N(73, 73, CalcularDigitoVerificador(t))
      .Brancos(74, 89)
      .L(90, 90, codigoMulta)
      .N(91, 103, valorMulta, u"Multa")
      .N(104, 105, valorMulta > 0 ? DiasMulta(t) : 0, u"Dias de multa")
      .Brancos(106, 107)
      .L(108, 108, carteira)
      .L(109, 110, TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo()))
      .Codigo(111, 120, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
      .N(140, 142, fpNumero)
      .Zeros(143, 147)
      .L(148, 149, especie)
      .L(150, 150, t.Aceite() == TZuvoAceiteTitulo::atSim ? u"A" : u"N")
      .Data(151, 156, t.DataDocumento(), u"ddmmyy")
      .L(157, 158, diasProtesto > 0 ? u"00" : u"10")
      .Zeros(159, 160)
      .N(161, 173, juros.digitos, u"Valor de juros de mora")
      .Data(174, 179, desconto.data, u"ddmmyy")
      .N(180, 192, desconto.digitos, u"Valor do desconto")
      .Valor(193, 205, t.ValorIOF(), u"Valor do IOF")
      .Valor(206, 218, t.ValorAbatimento(), u"Valor do abatimento")
      .L(219, 220, s.Pessoa() == TZuvoPessoa::pFisica ? u"01" : u"02")
      .Documento(221, 234, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(235, 264, TiraAcentos(s.NomeSacado()))
      .Brancos(265, 274)
      .A(275, 314, TiraAcentos(LogradouroComNumero(s.Logradouro(), u" ", s.Numero(), 40) + u" " + s.Complemento()))
      .A(315, 326, TiraAcentos(s.Bairro()))
      .NDigitos(327, 334, s.CEP(), u"CEP do sacado")
      .A(335, 349, TiraAcentos(s.Cidade()))
      .A(350, 351, TiraAcentos(s.UF()))
      .Direita(352, 381, avalista.NomeAvalista())
      .Brancos(382, 391)
      .N(392, 393, diasProtesto, u"Dias de protesto")
      .L(394, 394, u"0")
      .N(395, 400, aRemessa.Count() + 1);
  aRemessa.Add(UpperCase(std::move(r).Texto()));
  MontarRegistroBeneficiarioFinal400(t, aRemessa);
  GerarRegistrosNFe(t, aRemessa);
}

void TZuvoBancoIndustrialBrasil::MontarRegistroBeneficiarioFinal400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  const TZuvoSacadoAvalista& a = ZuvoTitulo.Sacado().SacadoAvalista();
  if (a.CNPJCPF().empty()) return;
  aRemessa.Add(RegistroAvalista(ZuvoTitulo, a.Pessoa() == TZuvoPessoa::pFisica ? u"03" : u"04", true,
                                aRemessa.Count() + 1));
}

// --- Return reading -----------------------------------------------------------------------------

void TZuvoBancoIndustrialBrasil::LerRetorno400(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  TZuvoCedente& c = boleto.Cedente();
  const std::u16string& header = ARetorno[0];
  ConfereBancoRetorno(header);

  // The beneficiary is checked on the first detail; a file without titles has nothing to check.
  // Every check comes before any change, so a file refused changes nothing.
  if (ARetorno.Count() > 1 && LerCampo(ARetorno[1], 1, 1) == u"1") {
    const std::u16string& primeiro = ARetorno[1];
    const std::u16string codigo = LerCampo(primeiro, 18, 37);
    if (boleto.LeCedenteRetorno()) {
      DefineCNPJCPFCedenteRetorno(c, Trim(LerCampo(primeiro, 4, 17)));
      c.SetNomeCedente(Trim(LerCampo(header, 47, 76)));
      c.SetCodigoCedente(Trim(codigo));
    }
    if (Trim(c.CodigoCedente()) != Trim(codigo))
      throw Exception(Format(u"O Código de cedente do arquivo %s não é o mesmo do componente %s.",
                             {codigo, c.CodigoCedente()}));
    if (boleto.LeCedenteRetorno())
      c.SetTipoInscricao(LerInteiro(primeiro, 2, 3, 0) == 1 ? TZuvoPessoa::pFisica : TZuvoPessoa::pJuridica);
  }
  boleto.SetDataArquivo(LerData(header, 95, 100, u"ddmmyy", 0));

  boleto.ListadeBoletos().Clear();
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (LerCampo(linha, 1, 1) != u"1") continue;
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetSeuNumero(LerCampo(linha, 38, 62));
    t.SetNossoNumero(LerCampo(linha, 63, 72));
    t.SetCarteira(LerCampo(linha, 83, 85));
    t.SetNumeroDocumento(LerCampo(linha, 117, 126));
    DefineOcorrenciaRetorno(t, LerCampo(linha, 109, 110));
    LerMotivos(t, linha);
    t.SetDataOcorrencia(LerData(linha, 111, 116, u"ddmmyy"));
    LerEspecieDoc(t, linha, u"OUT");
    LerCaracTitulo(t, linha);
    if (LerInteiro(linha, 147, 152) != 0) t.SetVencimento(LerData(linha, 147, 152, u"ddmmyy"));
    t.SetValorDocumento(LerValor(linha, 153, 165));
    t.SetValorDespesaCobranca(LerValor(linha, 176, 188));
    t.SetValorIOF(LerValor(linha, 215, 227));
    t.SetValorAbatimento(LerValor(linha, 228, 240));
    t.SetValorDesconto(LerValor(linha, 241, 253));
    t.SetValorRecebido(LerValor(linha, 254, 266));
    t.SetValorMoraJuros(LerValor(linha, 267, 279));
    if (LerInteiro(linha, 386, 391) != 0) t.SetDataCredito(LerData(linha, 386, 391, u"ddmmyy"));
  }
}

}  // namespace tavro
