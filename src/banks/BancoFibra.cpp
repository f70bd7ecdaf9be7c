#include "banks/BancoFibra.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "banks/BancoOriginal.h"
#include "banks/BancoRendimento.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/tabelas.h"
#include "core/titulo.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

using enum TZuvoTipoOcorrencia;

namespace {

// N° 4, "Identificação da ocorrência", whole; 18 "Sustar Protesto" also under the kind the layout
// sent it as.
constexpr TZuvoInstrucaoRemessa kInstrucoes[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaProtestar, u"09"},
    {toRemessaSustarProtesto, u"18"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"18"},
};

constexpr TZuvoEspecieDoc kEspecies[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"CQ", u"03"}, {u"LC", u"04"},  {u"REC", u"05"},
    {u"AS", u"08"}, {u"DS", u"12"}, {u"CC", u"31"}, {u"OUT", u"99"},
};

}  // namespace

TZuvoBancoFibra::TZuvoBancoFibra(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 0;
  fpNome = u"FIBRA";
  fpNumero = 224;
  fpTamanhoMaximoNossoNum = 10;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 9;
  fpTamanhoCarteira = 3;
  fpLayoutVersaoArquivo = 22;
  fpLayoutVersaoLote = 0;
  fpDensidadeGravacao = u"";
  fpCodParametroMovimento = u"";
  fpOrientacoesBanco->Add(u"TÍTULO CEDIDO AO BANCO FIBRA SA A SER PAGO APENAS POR ESTE BOLETO.");
}

std::u16string TZuvoBancoFibra::GetLocalPagamento() { return u"Pagavel em toda rede bancaria"; }

// --- Nosso número and barcode -----------------------------------------------------------------

std::u16string TZuvoBancoFibra::DefineCarteira(const TZuvoTitulo& ZuvoTitulo) {
  const std::u16string& carteira = ZuvoTitulo.Carteira();
  if (carteira == u"D") return u"110";
  if (carteira == u"6") return u"121";
  return carteira;
}

// The bank has two wallets, 110 ("D") and 121 ("6"). Any other got a barcode the remittance then
// refused: both refuse it now, with one message.
void TZuvoBancoFibra::ValidarCarteira(const TZuvoTitulo& ZuvoTitulo) const {
  const std::u16string carteira = DefineCarteira(ZuvoTitulo);
  if (carteira != u"110" && carteira != u"121")
    throw Exception(
        Format(u"Carteira (pCarteira) \"%s\" inválida para o %s: use 110 ou 121", {ZuvoTitulo.CarteiraDigitada(), fpNome}));
}

std::u16string TZuvoBancoFibra::DefineCarteiraRemessa(TZuvoTitulo& ZuvoTitulo) {
  switch (StrToIntDef(ZuvoTitulo.Carteira(), 0)) {
    case 110: return u"D";
    case 121: return u"6";
    default: return ZuvoTitulo.Carteira();
  }
}

std::u16string TZuvoBancoFibra::DigitoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  return TZuvoBancoOriginal::DigitoModulo10(*fpModulo, NumeroObrigatorio(Cedente().Agencia(), 4, u"Agência", u"nosso número") +
                                                           PadLeft(DefineCarteira(ZuvoTitulo), 3, u'0') +
                                                           PadLeft(ZuvoTitulo.NossoNumero(), 10, u'0'));
}

std::u16string TZuvoBancoFibra::ConverterDigitoModuloFinal() {
  return fpModulo->ModuloFinal() == 1 ? u"P" : IntToStr(fpModulo->DigitoFinal());
}

std::u16string TZuvoBancoFibra::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  ValidarCarteira(ZuvoTitulo);
  return TZuvoBancoOriginal::CampoLivre(Cedente().Agencia(), DefineCarteira(ZuvoTitulo), OperacaoObrigatoria(),
                                        ZuvoTitulo.NossoNumero(), DigitoNossoNumero(ZuvoTitulo));
}

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoBancoFibra::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  return DefineCarteira(ZuvoTitulo) + u"/" + ZuvoTitulo.NossoNumero() + u"-" + DigitoNossoNumero(ZuvoTitulo);
}

std::u16string TZuvoBancoFibra::MontarCampoCodigoCedente(TZuvoTitulo&) {
  return NumeroImpresso(Cedente().Agencia(), u"Agência", 4) + u"/" + NumeroImpresso(Cedente().Conta(), u"Conta", 9);
}

// --- Record field rules -------------------------------------------------------------------------

std::u16string TZuvoBancoFibra::DefineTipoMulta(TZuvoTitulo& ZuvoTitulo) {
  // The bank reads "1" as an amount and "2" as a rate: a rate sent under "1" would charge that
  // many reais.
  if (!(ZuvoTitulo.PercentualMulta() > 0)) return u"0";
  return ZuvoTitulo.MultaValorFixo() ? u"1" : u"2";
}

// The one family the layout writes, CNAB 400.
TZuvoEspeciesDoc TZuvoBancoFibra::EspeciesDoc(TZuvoLayoutRemessa) const {
  return kEspecies;
}

std::u16string TZuvoBancoFibra::MontaInstrucoesCNAB400(TZuvoTitulo& ZuvoTitulo, int nRegistro) {
  const TStringList& mensagem = ZuvoTitulo.Mensagem();
  if (mensagem.Count() == 0) return {};
  auto linha = [&](int i) { return i < mensagem.Count() ? mensagem[i] : std::u16string(); };
  TRegistro r(400);
  r.L(1, 2, u"20")
      .A(3, 71, linha(0))
      .A(72, 140, linha(1))
      .A(141, 209, linha(2))
      .A(210, 278, linha(3))
      .A(279, 347, linha(4))
      .Brancos(348, 394)
      .N(395, 400, int64_t{nRegistro} + 1);
  return std::move(r).Texto();
}

// --- CNAB 400 -----------------------------------------------------------------------------------

void TZuvoBancoFibra::GerarRegistroHeader400(int, TStringList& ARemessa) {
  TRegistro r(400);
  r.L(1, 11, u"01REMESSA01")
      .A(12, 26, u"COBRANCA")
      .Codigo(27, 46, Cedente().CodigoCedente(), u"Código do cedente")
      .A(47, 76, Cedente().NomeCedente())
      .N(77, 79, fpNumero)
      .A(80, 94, fpNome)
      .Data(95, 100, Now(), u"ddmmyy")
      .Brancos(101, 394)
      .L(395, 400, u"000001");
  ARemessa.Add(UpperCase(std::move(r).Texto()));
}

void TZuvoBancoFibra::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  ExigeJurosDoDiaSeguinte(ZuvoTitulo, fpNome);
  RecusaSemCampos(ZuvoTitulo, fpNome, {.baixa = true, .negativacao = true, .instrucao3 = true});
  // Its boleto carries the beneficiary's operation code: a title registered without it could not
  // be paid.
  OperacaoObrigatoria();
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  const TZuvoSacadoAvalista& avalista = s.SacadoAvalista();

  // The wallet code goes as typed when the bank has no code for it: one of another width would
  // shift the rest of the record, or tell the bank another wallet.
  ValidarCarteira(t);
  const std::u16string carteira = DefineCarteiraRemessa(t);
  const std::u16string especie = CodigoEspecieDoc(t, TZuvoLayoutRemessa::c400);
  const bool multa = t.PercentualMulta() > 0;
  // A fixed fine is an amount in cents, a rate has four decimals.
  const int casasMulta = multa && t.MultaValorFixo() ? 2 : 4;
  // Calendar days after the due date the fine runs from (note 13): one, the day after the due date,
  // for a fine without a later date of its own.
  const int64_t diasMulta =
      multa ? std::max<int64_t>(static_cast<int64_t>(DataMultaRemessa(t)) - static_cast<int64_t>(t.Vencimento()), 1) : 0;
  // The bank takes "09" to protest, with the days at 392-393, and "10" never to protest: the latter
  // beside an instruction that writes the title off or withdraws its protest.
  const int diasProtesto = DiasProtestoRemessa(t);
  // Interest only as an amount a day ("Valor de mora por dia de atraso"), the discount only as an
  // amount up to its date, the protest in calendar days.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia}, 2, fpNome);
  const DescontoRegistro desconto = DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);
  ExigeProtestoEmDiasCorridos(t, fpNome);

  TRegistro r(400);
  r.L(1, 1, u"1")
      .N(2, 3, DefineTipoInscricao())
      .Documento(4, 17, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .Codigo(18, 37, c.CodigoCedente(), u"Código do cedente")
      .Codigo(38, 62, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .NDigitos(63, 72, t.NossoNumero(), u"Nosso Número")
      .N(73, 73, DigitoNossoNumero(t))
      .Zeros(74, 86)
      .Brancos(87, 89)
      .L(90, 90, DefineTipoMulta(t))
      .N(91, 103, MultaRemessa(t, UnidadeMulta::DoTitulo, casasMulta, fpNome), u"Multa")
      .N(104, 105, diasMulta, u"Dias de multa")
      .Brancos(106, 107)
      .L(108, 108, carteira)
      .L(109, 110, TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo()))
      // No export sets SeuNumero: the host's document number goes in its place.
      .Codigo(111, 120, TrimRight(t.SeuNumero().empty() ? t.NumeroDocumento() : t.SeuNumero()), kNumeroDocumento)
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
      .N(140, 142, fpNumero)
      .Zeros(143, 147)
      .L(148, 149, especie)
      .L(150, 150, DefineAceite(t))
      .Data(151, 156, t.DataDocumento(), u"ddmmyy")
      .L(157, 158, diasProtesto > 0 ? u"09" : u"10")
      .Zeros(159, 160)
      .N(161, 173, juros.digitos, u"Valor de juros de mora")
      .Data(174, 179, desconto.data, u"ddmmyy")
      .N(180, 192, desconto.digitos, u"Valor do desconto")
      .Valor(193, 205, t.ValorIOF(), u"Valor do IOF")
      .Valor(206, 218, t.ValorAbatimento(), u"Valor do abatimento")
      .L(219, 220, DefineTipoSacado(t))
      .Documento(221, 234, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(235, 264, s.NomeSacado())
      .Brancos(265, 274)
      .A(275, 314, LogradouroComNumero(s.Logradouro(), u" ", s.Numero(), 40) + u" " + s.Complemento())
      .A(315, 326, s.Bairro())
      .NDigitos(327, 334, s.CEP(), u"CEP do sacado")
      .A(335, 349, s.Cidade())
      .A(350, 351, s.UF())
      .A(352, 381, avalista.NomeAvalista())
      .Brancos(382, 391)
      .N(392, 393, diasProtesto, u"Dias de protesto")
      .L(394, 394, u"0")
      .N(395, 400, aRemessa.Count() + 1);
  aRemessa.Add(UpperCase(std::move(r).Texto()));

  // The guarantor's record goes right after the detail, the messages after it (4.1: "deve vir
  // imediatamente após o registro tipo 1 ... Os registros tipo Mensagem ... após o registro opcional
  // tipo 5").
  if (!avalista.CNPJCPF().empty())
    aRemessa.Add(TZuvoBancoOriginal::RegistroAvalista(t, DefineTipoSacadoAvalista(t), false, aRemessa.Count() + 1));
  // 3.2: "O registro de mensagens deve vir acompanhado do respectivo registro de entrada de título":
  // an instruction's lines are the boleto's, printed only.
  if (t.OcorrenciaOriginal().Tipo() == toRemessaRegistrar)
    if (std::u16string mensagem = MontaInstrucoesCNAB400(t, aRemessa.Count()); !mensagem.empty())
      aRemessa.Add(UpperCase(mensagem));
  TZuvoBancoOriginal::GerarRegistrosNFe(t, aRemessa);
}

std::u16string TZuvoBancoFibra::GerarRegistroHeader240(int) {
  throw Exception(ZuvoStr(u"Não implementado CNAB240"));
}

// --- Return reading -----------------------------------------------------------------------------

int TZuvoBancoFibra::DefinePosicaoNossoNumeroRetorno() {
  return ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240 ? 38 : 63;
}

void TZuvoBancoFibra::LerRetorno400(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  TZuvoCedente& c = boleto.Cedente();
  const std::u16string& header = ARetorno[0];
  if (LerInteiro(header, 77, 79, -1) != fpNumero)
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));

  const std::u16string nomeCedente = Trim(LerCampo(header, 47, 76));
  const std::u16string convenio = Trim(LerCampo(header, 27, 46));
  if (!boleto.LeCedenteRetorno() && !MesmoCodigoRetorno(convenio, c.CodigoCedente()))
    throw Exception(Format(u"Convênio: %s do arquivo não correspondem aos dados do Cedente!", {convenio}));

  boleto.SetDataArquivo(LerData(header, 95, 100, u"ddmmyy", 0));
  // The bank's file names the beneficiary by its company code, its name and, in every detail, its
  // document (01 a CPF, 02 a CNPJ); the details' 18-37 repeat the company code, not an agency
  // and account.
  if (boleto.LeCedenteRetorno()) {
    c.SetNomeCedente(nomeCedente);
    c.SetCodigoCedente(convenio);
    if (ARetorno.Count() > 1 && LerCampo(ARetorno[1], 1, 1) == u"1") {
      if (const auto pessoa = PessoaDaInscricaoRetorno(LerCampo(ARetorno[1], 2, 3))) {
        c.SetTipoInscricao(*pessoa);
        DefineCNPJCPFCedenteRetorno(
            c, *pessoa == TZuvoPessoa::pFisica ? LerCampo(ARetorno[1], 7, 17) : LerCampo(ARetorno[1], 4, 17));
      }
    }
  }

  boleto.ListadeBoletos().Clear();
  // Read to the last line: the trailer is told by its record type, so a file cut after its last
  // detail loses no title.
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (LerCampo(linha, 1, 1) != u"1") continue;
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetCarteira(LerCampo(linha, 83, 85));
    t.SetSeuNumero(LerCampo(linha, 38, 62));
    t.SetNumeroDocumento(LerCampo(linha, 117, 126));
    // The kind as the file gives it, an abbreviation of the remittance's table read as its code.
    std::u16string especie = LerCampo(linha, 174, 175);
    for (const TZuvoEspecieDoc& e : kEspecies)
      if (UpperCase(especie) == e.sigla) especie = e.codigo;
    t.SetEspecieDoc(especie);
    // The bank writes the occurrence at 109-110 and its error codes at 378-385; 241-380 hold
    // amounts.
    DefineOcorrenciaRetorno(t, LerCampo(linha, 109, 110));
    autbank::LerErros(t, linha);
    // The table gives 119-124 to a due date and 117-126 to the document number: a due date is
    // taken from there only when those columns hold one (147-152 replaces it anyway).
    if (LerInteiro(linha, 119, 124, 0) != 0) {
      try {
        t.SetVencimento(LerData(linha, 119, 124, u"ddmmyy"));
      } catch (const ECampoRetorno&) {
      }
    }
    t.SetNossoNumero(LerCampo(linha, 63, 72));
    if (LerInteiro(linha, 111, 116) > 0) t.SetDataOcorrencia(LerData(linha, 111, 116, u"ddmmyy"));
    if (LerInteiro(linha, 147, 152) > 0) t.SetVencimento(LerData(linha, 147, 152, u"ddmmyy"));
    t.SetValorDocumento(LerValor(linha, 153, 165));
    t.SetValorIOF(LerValor(linha, 215, 227));
    t.SetValorAbatimento(LerValor(linha, 228, 240));
    t.SetValorDesconto(LerValor(linha, 241, 253));
    t.SetValorMoraJuros(LerValor(linha, 267, 279));
    t.SetValorRecebido(LerValor(linha, 254, 266));
    t.SetValorPago(LerValor(linha, 254, 266));
    if (LerInteiro(linha, 386, 391) != 0) t.SetDataCredito(LerData(linha, 386, 391, u"ddmmyy"));
    t.SetValorDespesaCobranca(LerValor(linha, 176, 188));
    t.Liquidacao().SetBanco(static_cast<int>(LerInteiro(linha, 166, 168, -1)));
    t.Liquidacao().SetAgencia(LerCampo(linha, 169, 172));
    t.Liquidacao().SetOrigem(u"");
  }
}

// --- Code tables --------------------------------------------------------------------------------

// N° 8 and 2.3 are the AUTBANK return's, which Rendimento's manual prints word for word.

std::u16string TZuvoBancoFibra::CodMotivoRejeicaoToDescricaoTexto(TZuvoTipoOcorrencia TipoOcorrencia,
                                                                 const std::u16string& CodMotivo) {
  return autbank::Erro(TipoOcorrencia, CodMotivo);
}

std::u16string TZuvoBancoFibra::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  return DescricaoDoCodigo(StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0));
}

std::u16string TZuvoBancoFibra::DescricaoDoCodigo(int codigo) {
  const char16_t* texto = Texto(autbank::Descricoes(), codigo);
  return texto ? ZuvoStr(texto) : std::u16string();
}

TZuvoTipoOcorrencia TZuvoBancoFibra::CodOcorrenciaToTipo(int CodOcorrencia) {
  // A code outside the table keeps its own code on the title (see TZuvoOcorrencia).
  const CodigoTipo* achado = PorCodigo(autbank::Retorno(), CodOcorrencia);
  return achado ? achado->tipo : toRetornoOutrasOcorrencias;
}

std::u16string TZuvoBancoFibra::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  const CodigoTipo* achado = PorTipo(autbank::Retorno(), TipoOcorrencia);
  return achado ? IntToStrZero(achado->codigo, 2) : u"";
}

TZuvoInstrucoesRemessa TZuvoBancoFibra::InstrucoesRemessa(TZuvoLayoutRemessa) const { return kInstrucoes; }

// N° 9: "09 ... é preciso preencher a quantidade de dias para o inicio da ação de protesto".
std::u16string_view TZuvoBancoFibra::ColunasDoProtesto(TZuvoLayoutRemessa) const { return u"157 a 158 e 392 a 393"; }

// --- Required beneficiary data ------------------------------------------------------------------

void TZuvoBancoFibra::EhObrigatorioAgenciaDV() {}

void TZuvoBancoFibra::EhObrigatorioContaDV() {}

}  // namespace tavro
