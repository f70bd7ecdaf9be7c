#include "banks/BancoOriginal.h"

#include <cmath>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/banco.h"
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

// --- Occurrence codes ---------------------------------------------------------------------------

constexpr CodigoTipo kRetorno[] = {
    {1, toRetornoEntradaConfirmadaNaCip},
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {5, toRetornoDadosAlterados},
    {6, toRetornoLiquidado},
    {8, toRetornoLiquidadoEmCartorio},
    {9, toRetornoBaixaAutomatica},
    {10, toRetornoBaixaPorTerSidoLiquidado},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoBaixaRejeitada},
    {16, toRetornoInstrucaoRejeitada},
    // The bank's texts confirm the orders to protest and to withdraw it: read as a protest order
    // rejected or pending, the host would take its confirmed instruction for a failed one.
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {22, toRetornoAlteracaoSeuNumero},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoRecebimentoInstrucaoNaoProtestar},
    {40, toRetornoDebitoTarifas},
    {43, toRetornoBaixaPorProtesto},
    {96, toRetornoDebitoMensalTarifasOutrasInstrucoes},
    {97, toRetornoDebitoMensalTarifasOutrasInstrucoes},
    {98, toRetornoDebitoMensalTarifasOutrasInstrucoes},
    {99, toRetornoDebitoMensalTarifasSustacaoProtestos},
};

struct TipoTexto {
  TZuvoTipoOcorrencia tipo;
  const char16_t* texto;
};

// The bank writes an en dash after 02 and 03 and before the last "Mês Anterior".
constexpr TipoTexto kDescricao[] = {
    {toRetornoEntradaConfirmadaNaCip, u"01-Confirma Entrada Título na CIP"},
    {toRetornoRegistroConfirmado, u"02–Entrada Confirmada"},
    {toRetornoRegistroRecusado, u"03–Entrada Rejeitada"},
    {toRetornoDadosAlterados, u"05-Campo Livre Alterado"},
    {toRetornoLiquidado, u"06-Liquidação Normal"},
    {toRetornoLiquidadoEmCartorio, u"08-Liquidação em Cartório"},
    {toRetornoBaixaAutomatica, u"09-Baixa Automática"},
    {toRetornoBaixaPorTerSidoLiquidado, u"10-Baixa por ter sido liquidado"},
    {toRetornoAbatimentoConcedido, u"12-Confirma Abatimento"},
    {toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"},
    {toRetornoVencimentoAlterado, u"14-Vencimento Alterado"},
    {toRetornoBaixaRejeitada, u"15-Baixa Rejeitada"},
    {toRetornoInstrucaoRejeitada, u"16-Instrução Rejeitada"},
    {toRetornoRecebimentoInstrucaoProtestar, u"19-Confirma Recebimento de Ordem de Protesto"},
    {toRetornoRecebimentoInstrucaoSustarProtesto, u"20-Confirma Recebimento de Ordem de Sustação"},
    {toRetornoAlteracaoSeuNumero, u"22-Seu número alterado"},
    {toRetornoEncaminhadoACartorio, u"23-Título enviado para cartório"},
    {toRetornoRecebimentoInstrucaoNaoProtestar, u"24-Confirma recebimento de ordem de não protestar"},
    {toRetornoDebitoTarifas, u"40-Tarifa de Entrada (debitada na Liquidação)"},
    {toRetornoBaixaPorProtesto, u"43-Baixado por ter sido protestado"},
    {toRetornoDebitoMensalTarifasOutrasInstrucoes, u"96, 97 e 98-Tarifas - Mês Anterior"},
    {toRetornoDebitoMensalTarifasSustacaoProtestos, u"99-Tarifa Sobre Instruções de Protesto/Sustação – Mês Anterior"},
};

// The three monthly tariffs the bank's table words as one row, each under its own code.
constexpr CodigoTexto kTarifasDoMes[] = {
    {96, u"96-Tarifas - Mês Anterior"},
    {97, u"97-Tarifas - Mês Anterior"},
    {98, u"98-Tarifas - Mês Anterior"},
};

// --- Motive texts -------------------------------------------------------------------------------

// The write-off group in full; of the other two groups only the texts known here. A code with no
// text gives the fallback, as one the bank does not list.
constexpr MotivoSigla kMotivos[] = {
    {toRetornoBaixaRejeitada, u"05", u"05 - Solicitação de baixa para título já baixado ou liquidado"},
    {toRetornoBaixaRejeitada, u"06", u"06 - Solicitação de baixa para título não registrado no sistema"},
    {toRetornoBaixaRejeitada, u"08", u"08 - Solicitação de baixa para título em float"},
    {toRetornoInstrucaoRejeitada, u"04", u"04 - Data de vencimento não numérica ou inválida"},
    {toRetornoInstrucaoRejeitada, u"20", u"20 - Campo livre não informado"},
    {toRetornoInstrucaoRejeitada, u"AA", u"AA - Serviço de cobrança inválido"},
    {toRetornoInstrucaoRejeitada, u"JT", u"JT - Título possui Agenda de Protesto/Devolução"},
    {toRetornoRegistroRecusado, u"03", u"03 - CEP inválido – Não temos cobrador – Cobrador não Localizado"},
    {toRetornoRegistroRecusado, u"20", u"20 - Valor de IOF não numérico"},
    {toRetornoRegistroRecusado, u"AA", u"AA - Serviço de cobrança inválido"},
    {toRetornoRegistroRecusado, u"JI", u"JI - Espécie de Documento incompatível para produto de Cartão de Crédito"},
};

bool TemMotivos(TZuvoTipoOcorrencia tipo) {
  return tipo == toRetornoBaixaRejeitada || tipo == toRetornoInstrucaoRejeitada || tipo == toRetornoRegistroRecusado;
}

// Kinds of document of the detail record. No manual of the bank's is kept: its Part is the
// source, which writes 99 for the kinds it does not name and reads 99 back as "Outros".
constexpr TZuvoEspecieDoc kEspecies[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"CH", u"03"}, {u"LC", u"04"}, {u"RC", u"05"},
    {u"AP", u"08"}, {u"DS", u"12"}, {u"OU", u"99"},
};

// The detail's movement field carries the entry alone ("01"): no manual of the bank's is kept and
// its Part gives no other code.
constexpr TZuvoInstrucaoRemessa kInstrucoes[] = {{toRemessaRegistrar, u"01"}};

constexpr std::pair<int, std::u16string_view> kEspeciesRetorno[] = {
    {1, u"DM"}, {2, u"NP"}, {3, u"CH"}, {4, u"LC"}, {5, u"RC"}, {8, u"AS"}, {12, u"DS"}, {31, u"CC"},
};

}  // namespace

// The one family the layout writes, CNAB 400.
TZuvoEspeciesDoc TZuvoBancoOriginal::EspeciesDoc(TZuvoLayoutRemessa) const {
  return kEspecies;
}

TZuvoInstrucoesRemessa TZuvoBancoOriginal::InstrucoesRemessa(TZuvoLayoutRemessa) const { return kInstrucoes; }

TZuvoBancoOriginal::TZuvoBancoOriginal(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNome = u"ORIGINAL";
  fpNumero = 212;
  fpDigito = 7;
  fpTamanhoMaximoNossoNum = 10;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 3;
  fpCarteiraSoDigitos = true;
}

std::u16string TZuvoBancoOriginal::GetLocalPagamento() { return u"Pagavel em qualquer banco até o vencimento."; }

// --- Nosso número and barcode -----------------------------------------------------------------

std::u16string TZuvoBancoOriginal::DigitoModulo10(TZuvoCalcDigito& Modulo, std::u16string_view Documento) {
  Modulo.SetFormulaDigito(frModulo10);
  Modulo.SetMultiplicadorInicial(2);
  Modulo.SetMultiplicadorFinal(1);
  Modulo.SetMultiplicadorAtual(2);
  Modulo.SetDocumento(Documento);
  Modulo.Calcular();
  return IntToStr(Modulo.DigitoFinal());
}

std::u16string TZuvoBancoOriginal::CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) {
  return DigitoModulo10(*fpModulo,
                        Cedente().Agencia() + ZuvoTitulo.Carteira() + PadLeft(ZuvoTitulo.NossoNumero(), 10, u'0'));
}

std::u16string TZuvoBancoOriginal::CampoLivre(std::u16string_view Agencia, std::u16string_view Carteira,
                                              std::u16string_view Operacao, std::u16string_view NossoNumero,
                                              std::u16string_view Digito) {
  // Every part has its fixed place in the barcode: one that does not fit is refused, since a
  // shorter or longer part would move every digit after it.
  TRegistro r = TRegistro::Parte(25, TRegistro::kCodigoDeBarras);
  r.NObrigatorio(1, 4, Agencia, u"Agência")
      .NCodigo(5, 7, Carteira, u"Carteira")
      .NObrigatorio(8, 14, Operacao, u"Operação")
      .NDigitos(15, 24, NossoNumero, u"Nosso Número")
      .N(25, 25, Digito);
  return std::move(r).Texto();
}

std::u16string TZuvoBancoOriginal::MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  if (StrToInt64Def(ZuvoTitulo.NossoNumero(), 0) == 0)
    throw Exception(ZuvoStr(u"Banco " + ZuvoBanco()->Nome() + u":: Nosso Número não Informado"));
  const std::u16string campoLivre = CampoLivre(Cedente().Agencia(), ZuvoTitulo.Carteira(), OperacaoObrigatoria(),
                                               ZuvoTitulo.NossoNumero(), CalcularDigitoVerificador(ZuvoTitulo));
  const std::u16string corpo = IntToStrZero(fpNumero, 3) + u"9" + CalcularFatorVencimento(ZuvoTitulo.Vencimento()) +
                               FormatarValorCodigoBarras(ZuvoTitulo.ValorDocumento()) + campoLivre;
  return corpo.substr(0, 4) + CalcularDigitoCodigoBarras(corpo) + corpo.substr(4);
}

std::u16string TZuvoBancoOriginal::MontarConvenio(int primeira) {
  const TZuvoCedente& c = Cedente();
  // The operation as the barcode carries it: its digits in 7 places (the bank's return file gives
  // it zero-filled to 12). Agency, its digit and the operation name the beneficiary at the bank:
  // none is cut.
  const std::u16string digito = Trim(c.AgenciaDigito());
  const int p = primeira;
  TRegistro convenio(15, p);
  convenio.L(p, p + 2, u"090")
      .NAgenciaConta(p + 3, p + 6, c.Agencia(), u"Agência")
      .Codigo(p + 7, p + 7, digito.empty() ? u"0" : digito, u"Dígito da agência")
      .NCodigo(p + 8, p + 14, OperacaoObrigatoria(), u"Operação");
  return std::move(convenio).Texto();
}

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoBancoOriginal::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  const TZuvoCedente& c = Cedente();
  return c.Agencia() + c.AgenciaDigito() + u"/" + ZuvoTitulo.Carteira() + u"/" +
         PadLeft(ZuvoTitulo.NossoNumero(), 10, u'0') + u"-" + CalcularDigitoVerificador(ZuvoTitulo);
}

std::u16string TZuvoBancoOriginal::MontarCampoCodigoCedente(TZuvoTitulo&) {
  const TZuvoCedente& c = Cedente();
  return c.Agencia() + c.AgenciaDigito() + u"/" + c.CodigoCedente();
}

// --- CNAB 400 -----------------------------------------------------------------------------------

void TZuvoBancoOriginal::GerarHeader400(const std::u16string& Convenio, std::u16string_view NomeBanco,
                                        TStringList& ARemessa, std::u16string_view NomeConvenio) {
  TRegistro r(400);
  r.L(1, 11, u"01REMESSA01")
      .A(12, 26, u"COBRANCA")
      .Codigo(27, 46, Convenio, NomeConvenio)
      .A(47, 76, Cedente().NomeCedente())
      .N(77, 79, fpNumero)
      .A(80, 94, NomeBanco)
      .Data(95, 100, Now(), u"ddmmyy")
      .Brancos(101, 394)
      .L(395, 400, u"000001");
  ARemessa.Add(UpperCase(std::move(r).Texto()));
}

void TZuvoBancoOriginal::GerarRegistroHeader400(int, TStringList& ARemessa) {
  GerarHeader400(MontarConvenio(27), u"BANCO ORIGINAL", ARemessa);
}

int64_t TZuvoBancoOriginal::DiasMulta(const TZuvoTitulo& ZuvoTitulo) {
  if (!(ZuvoTitulo.PercentualMulta() > 0)) return 0;
  // A payment on the due date is on time: a fine dated on it or before, or without a date, runs
  // from the day after.
  const int64_t dias = static_cast<int64_t>(ZuvoTitulo.DataMulta()) - static_cast<int64_t>(ZuvoTitulo.Vencimento());
  if (ZuvoTitulo.DataMulta() <= 0 || dias < 1) return 1;
  if (dias > 99)
    throw EEncargoRecusado(Format(u"Data da multa (pDataMulta) %s inválida: o registro leva nas posições 104 a 105 os "
                                  u"dias após o vencimento (%s), de 1 a 99",
                                  {DateToStr(ZuvoTitulo.DataMulta()), IntToStr(dias)}));
  return dias;
}

TDateTime TZuvoBancoOriginal::DiaDaCobranca(TDateTime Data, const TZuvoTitulo& ZuvoTitulo) {
  if (Data <= 0 || DateOf(Data) > DateOf(ZuvoTitulo.Vencimento())) return Data;
  return IncDay(DateOf(ZuvoTitulo.Vencimento()), 1);
}

void TZuvoBancoOriginal::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  ExigeJurosDoDiaSeguinte(ZuvoTitulo, fpNome);
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  RecusaSemCampos(t, fpNome,
                  {.baixa = true, .avalista = true, .negativacao = true, .iof = true, .instrucao3 = true});
  // Code 1 says the field holds an amount, code 2 a percentage: a fixed fine written beside "2"
  // would charge that many per cent.
  const bool multa = t.PercentualMulta() > 0;
  const int64_t valorMulta = MultaRemessa(t, UnidadeMulta::DoTitulo, 2, fpNome);
  const std::u16string codigoMulta = !multa ? u"0" : t.MultaValorFixo() ? u"1" : u"2";
  // Interest only as an amount a day, the discount only as an amount up to its date, the protest in
  // calendar days.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia}, 2, fpNome);
  const DescontoRegistro desconto = DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);
  ExigeProtestoEmDiasCorridos(t, fpNome);
  // The message record carries the informative lines, or the message lines when there are none:
  // both cannot go.
  if (t.Mensagem().Count() > 0 && std::as_const(t).Informativo().Count() > 0)
    RecusaSemCampo(fpNome, u"as linhas de mensagem ao lado das do informativo");
  const TZuvoResponEmissao emissao = c.ResponEmissao();
  const bool bancoEmite =
      emissao == TZuvoResponEmissao::tbBancoEmite || emissao == TZuvoResponEmissao::tbBancoReemite;
  const std::u16string especie = CodigoEspecieDoc(t, TZuvoLayoutRemessa::c400);
  const int diasProtesto = DiasProtestoRemessa(t);
  // No export sets SeuNumero: the host's document number goes in its place.
  const std::u16string& documento = t.SeuNumero().empty() ? t.NumeroDocumento() : t.SeuNumero();

  TRegistro r(400);
  r.L(1, 1, u"1")
      .L(2, 3, c.TipoInscricao() == TZuvoPessoa::pFisica ? u"01" : u"02")
      .Documento(4, 17, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .A(18, 37, MontarConvenio(18))
      .Codigo(38, 62, TrimRight(documento), kNumeroDocumento)
      .NDigitos(63, 72, t.NossoNumero(), u"Nosso Número")
      .N(73, 73, CalcularDigitoVerificador(t))
      .Brancos(74, 89)
      .L(90, 90, codigoMulta)
      .N(91, 103, valorMulta, u"Multa")
      .N(104, 105, DiasMulta(t), u"Dias de multa")
      .Brancos(106, 107)
      .L(108, 108, bancoEmite ? u"1" : u"D")
      .L(109, 110, TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo()))
      .A(111, 120, documento)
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
      .Zeros(193, 205)
      .Valor(206, 218, t.ValorAbatimento(), u"Valor do abatimento")
      .L(219, 220, s.Pessoa() == TZuvoPessoa::pFisica ? u"01" : u"02")
      .Documento(221, 234, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(235, 264, TiraAcentos(s.NomeSacado()))
      .Brancos(265, 274)
      .A(275, 314, TiraAcentos(EnderecoEmQuarenta(s)))
      .A(315, 326, TiraAcentos(s.Bairro()))
      .NDigitos(327, 334, s.CEP(), u"CEP do sacado")
      .A(335, 349, TiraAcentos(s.Cidade()))
      .A(350, 351, TiraAcentos(s.UF()))
      .Brancos(352, 391)
      .N(392, 393, diasProtesto, u"Dias de protesto")
      .L(394, 394, u"0")
      .N(395, 400, aRemessa.Count() + 1);
  aRemessa.Add(UpperCase(std::move(r).Texto()));
  MontarRegistroMensagem400(t, aRemessa);
}

void TZuvoBancoOriginal::MontarRegistroMensagem400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  const TStringList& informativo = std::as_const(ZuvoTitulo).Informativo().Count() > 0
                                       ? std::as_const(ZuvoTitulo).Informativo()
                                       : ZuvoTitulo.Mensagem();
  if (informativo.Count() == 0) return;
  std::vector<std::u16string> linhas;
  for (int i = 0; i < informativo.Count(); ++i) linhas.push_back(TiraAcentos(informativo[i]));
  aRemessa.Add(RegistroMensagens(linhas, aRemessa.Count() + 1));
}

std::u16string TZuvoBancoOriginal::RegistroMensagens(std::span<const std::u16string> Linhas, int Sequencia) {
  auto linha = [&](size_t i) { return i < Linhas.size() ? Linhas[i] : std::u16string(); };
  TRegistro r(400);
  r.L(1, 2, u"20")
      .A(3, 71, linha(0))
      .A(72, 140, linha(1))
      .A(141, 209, linha(2))
      .A(210, 278, linha(3))
      .A(279, 347, linha(4))
      .Brancos(348, 394)
      .N(395, 400, Sequencia);
  return UpperCase(std::move(r).Texto());
}

void TZuvoBancoOriginal::GerarRegistrosNFe(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa, int NotasPorRegistro) {
  TZuvoListadeNFes& notas = ZuvoTitulo.ListaDadosNFe();
  for (int i = 0; i < notas.Count(); i += NotasPorRegistro) {
    TRegistro r(400);
    r.L(1, 1, u"4");
    for (int j = 0; j < NotasPorRegistro; ++j) {
      const int ini = 2 + j * 80;
      if (i + j < notas.Count()) {
        const TZuvoDadosNFe& nota = notas[i + j];
        r.A(ini, ini + 14, nota.NumNFe())
            .Valor(ini + 15, ini + 27, nota.ValorNFe(), u"Valor da NF-e")
            .Data(ini + 28, ini + 35, nota.EmissaoNFe(), u"ddmmyyyy")
            .NDigitos(ini + 36, ini + 79, nota.ChaveNFe(), u"Chave da NF-e");
      } else {
        r.Brancos(ini, ini + 14).Zeros(ini + 15, ini + 79);
      }
    }
    r.Brancos(2 + NotasPorRegistro * 80, 394).N(395, 400, aRemessa.Count() + 1);
    aRemessa.Add(std::move(r).Texto());
  }
}

std::u16string TZuvoBancoOriginal::RegistroAvalista(TZuvoTitulo& ZuvoTitulo, std::u16string_view Tipo,
                                                    bool SemAcentos, int Sequencia) {
  const TZuvoSacadoAvalista& a = ZuvoTitulo.Sacado().SacadoAvalista();
  auto texto = [SemAcentos](const std::u16string& t) { return SemAcentos ? TiraAcentos(t) : t; };
  TRegistro r(400);
  r.L(1, 1, u"5")
      .Brancos(2, 121)
      .N(122, 123, Tipo)
      .DocumentoSeHouver(124, 137, a.CNPJCPF(), u"CNPJ/CPF do avalista")
      .A(138, 177, texto(EnderecoEmQuarenta(a)))
      .A(178, 189, texto(a.Bairro()))
      .NDigitos(190, 197, a.CEP(), u"CEP do avalista")
      .A(198, 212, texto(a.Cidade()))
      .A(213, 214, texto(a.UF()))
      .Brancos(215, 394)
      .N(395, 400, Sequencia);
  return UpperCase(std::move(r).Texto());
}

std::u16string TZuvoBancoOriginal::GerarRegistroTransacao240(TZuvoTitulo&) {
  // The base writes no record for a title: the file would carry the headers and trailers only,
  // and the titles would never reach the bank although the remittance answered success.
  throw Exception(Format(u"O %s não tem registros de título no CNAB 240: gere a remessa em CNAB 400", {fpNome}));
}

// --- Return reading -----------------------------------------------------------------------------

void TZuvoBancoOriginal::ConfereBancoRetorno(const std::u16string& Header) {
  if (LerInteiro(Header, 77, 79, -1) != fpNumero)
    throw Exception(ZuvoStr(ZuvoBoleto().NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));
}

void TZuvoBancoOriginal::LerMotivos(TZuvoTitulo& Titulo, const std::u16string& ALinha) {
  const TZuvoTipoOcorrencia tipo = Titulo.OcorrenciaOriginal().Tipo();
  if (!TemMotivos(tipo)) return;
  for (int ini = 378; ini <= 382; ini += 2) {
    const std::u16string motivo = LerCampo(ALinha, ini, ini + 1);
    // A blank motive is no motive, as "00" is.
    if (motivo == u"00" || Trim(motivo).empty()) continue;
    Titulo.MotivoRejeicaoComando().Add(motivo);
    Titulo.DescricaoMotivoRejeicaoComando().Add(CodMotivoRejeicaoToDescricaoTexto(tipo, motivo));
  }
}

void TZuvoBancoOriginal::LerEspecieDoc(TZuvoTitulo& Titulo, const std::u16string& ALinha, const char16_t* Outros) {
  const int64_t codigo = LerInteiro(ALinha, 174, 175, 0);
  if (codigo == 99) {
    Titulo.SetEspecieDoc(Outros);
    return;
  }
  for (const auto& [numero, sigla] : kEspeciesRetorno)
    if (numero == codigo) Titulo.SetEspecieDoc(std::u16string(sigla));
}

void TZuvoBancoOriginal::LerCaracTitulo(TZuvoTitulo& Titulo, const std::u16string& ALinha) {
  // Any other character keeps the title's own: one unreadable column does not stop the file.
  using enum TZuvoCaracTitulo;
  switch (LerInteiro(ALinha, 108, 108, 0)) {
    case 1: Titulo.SetCaracTitulo(tcSimples); break;
    case 2: Titulo.SetCaracTitulo(tcVinculada); break;
    case 3: Titulo.SetCaracTitulo(tcCaucionada); break;
    case 4: Titulo.SetCaracTitulo(tcDescontada); break;
    default: break;
  }
}

void TZuvoBancoOriginal::LerRetorno400(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  const std::u16string& header = ARetorno[0];
  ConfereBancoRetorno(header);

  // The file names the beneficiary (its first detail gives the document and the operation), but
  // only a host that asked for it gets it: the operation enters every barcode issued afterwards.
  // Changed on a copy and replaced whole, so that a document the setter refuses changes nothing;
  // the person kind first, since it tells how the document is checked.
  if (boleto.LeCedenteRetorno()) {
    TZuvoCedente c = boleto.Cedente();
    if (ARetorno.Count() > 1 && LerCampo(ARetorno[1], 1, 1) == u"1") {
      const std::u16string& primeiro = ARetorno[1];
      c.SetTipoInscricao(LerInteiro(primeiro, 2, 3, 0) == 1 ? TZuvoPessoa::pFisica : TZuvoPessoa::pJuridica);
      DefineCNPJCPFCedenteRetorno(c, Trim(LerCampo(primeiro, 4, 17)));
      c.SetOperacao(Trim(LerCampo(primeiro, 26, 37)));
    }
    c.SetNomeCedente(Trim(LerCampo(header, 47, 76)));
    boleto.Cedente() = c;
  }
  boleto.SetDataArquivo(LerData(header, 95, 100, u"ddmmyy", 0));

  boleto.ListadeBoletos().Clear();
  // Read to the last line: the trailer is told by its record type, so a file cut after its last
  // detail loses no title.
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (LerCampo(linha, 1, 1) != u"1") continue;
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    LerCaracTitulo(t, linha);
    t.SetSeuNumero(LerCampo(linha, 117, 126));
    t.SetNumeroDocumento(LerCampo(linha, 38, 62));
    t.SetCarteira(LerCampo(linha, 83, 85));
    DefineOcorrenciaRetorno(t, LerCampo(linha, 109, 110));
    LerMotivos(t, linha);
    t.SetDataOcorrencia(LerData(linha, 111, 116, u"ddmmyy"));
    LerEspecieDoc(t, linha, u"Outros");
    if (LerInteiro(linha, 147, 152) != 0) t.SetVencimento(LerData(linha, 147, 152, u"ddmmyy"));
    t.SetValorDocumento(LerValor(linha, 153, 165));
    t.SetValorRecebido(LerValor(linha, 254, 266));
    t.SetValorAbatimento(LerValor(linha, 228, 240));
    t.SetValorDesconto(LerValor(linha, 241, 253));
    t.SetValorMoraJuros(LerValor(linha, 267, 279));
    t.SetValorDespesaCobranca(LerValor(linha, 176, 188));
    t.SetNossoNumero(LerCampo(linha, 63, 72));
    if (LerInteiro(linha, 386, 391) != 0) t.SetDataCredito(LerData(linha, 386, 391, u"ddmmyy"));
  }
}

// --- Code tables --------------------------------------------------------------------------------

std::u16string TZuvoBancoOriginal::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  for (const TipoTexto& d : kDescricao)
    if (d.tipo == TipoOcorrencia) return d.texto;
  return u"Outras ocorrências";
}

std::u16string TZuvoBancoOriginal::DescricaoDoCodigo(int codigo) {
  if (const char16_t* texto = Texto(kTarifasDoMes, codigo)) return texto;
  const CodigoTipo* achado = PorCodigo(kRetorno, codigo);
  return achado ? TipoOcorrenciaToDescricao(achado->tipo) : std::u16string();
}

TZuvoTipoOcorrencia TZuvoBancoOriginal::CodOcorrenciaToTipo(int CodOcorrencia) {
  // A code outside the table keeps its own code on the title (see TZuvoOcorrencia).
  const CodigoTipo* achado = PorCodigo(kRetorno, CodOcorrencia);
  return achado ? achado->tipo : toRetornoOutrasOcorrencias;
}

std::u16string TZuvoBancoOriginal::CodMotivoRejeicaoToDescricaoTexto(TZuvoTipoOcorrencia TipoOcorrencia,
                                                                    const std::u16string& CodMotivo) {
  if (!TemMotivos(TipoOcorrencia)) return {};
  // A numeric code is the bank's number whatever its zeros; a letter code is compared as written.
  int64_t numero;
  const std::u16string codigo =
      TryStrToInt64(CodMotivo, numero) && numero >= 0 && numero <= 99 ? IntToStrZero(numero, 2) : CodMotivo;
  if (const char16_t* texto = Texto(kMotivos, TipoOcorrencia, codigo)) return texto;
  return PadLeft(codigo, 2, u'0') + u" - Outros motivos";
}

}  // namespace tavro
