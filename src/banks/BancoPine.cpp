#include "banks/BancoPine.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "banks/BancoOriginal.h"
#include "core/banco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/tabelas.h"
#include "core/titulo.h"
#include "util/clock.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

using enum TZuvoTipoOcorrencia;

namespace {

// --- Occurrence codes ---------------------------------------------------------------------------

// Codes 01 and 02 both confirm the entry; the kind answers 02, the first row of its kind.
constexpr CodigoTipo kRetorno[] = {
    {2, toRetornoRegistroConfirmado},
    {1, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado},
    {8, toRetornoLiquidadoEmCartorio},
    {9, toRetornoBaixaAutomatica},
    {10, toRetornoBaixaPorTerSidoLiquidado},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoBaixaRejeitada},
    {16, toRetornoInstrucaoRejeitada},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {22, toRetornoAlteracaoSeuNumero},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoRecebimentoInstrucaoNaoProtestar},
    {28, toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira},
    {40, toRetornoTarifaDeRelacaoDasLiquidacoes},
    {43, toRetornoBaixaPorProtesto},
    {96, toRetornoTarifaInstrucao},
    {97, toRetornoTarifaMensalBaixasCarteira},
};

constexpr CodigoTexto kDescricao[] = {
    {2, u"Entrada Confirmada"},
    {3, u"Entrada Rejeitada"},
    {6, u"Liquidação Normal"},
    {8, u"Liquidação em Cartório"},
    {9, u"Baixa Automática"},
    {10, u"Baixa por ter sido liquidado"},
    {12, u"Confirma Abatimento"},
    {13, u"Abatimento Cancelado"},
    {14, u"Vencimento Alterado"},
    {15, u"Baixa Rejeitada"},
    {16, u"Instrução Rejeitada"},
    {19, u"Confirma Recebimento de Ordem de Protesto"},
    {20, u"Confirma Recebimento de Ordem de Sustação"},
    {22, u"Seu número alterado"},
    {23, u"Título enviado para cartório"},
    {24, u"Confirma recebimento de ordem de não protestar"},
    {28, u"Débito de Tarifas/Custas – Correspondentes"},
    {40, u"Tarifa de Entrada (debitada na Liquidação)"},
    {43, u"Baixado por ter sido protestado"},
    {96, u"Tarifa Sobre Instruções – Mês anterior"},
    {97, u"Tarifa Sobre Baixas – Mês Anterior"},
};

// --- Motive texts -------------------------------------------------------------------------------

// Written as the bank prints them: some end in a blank, one is cut short, and motive 57 ends in
// a full stop only for a refused instruction.
constexpr MotivoTipo kMotivos[] = {
    {toRetornoBaixaRejeitada, 5, u"05-Solicitação de baixa para título já baixado ou liquidado"},
    {toRetornoBaixaRejeitada, 6, u"06-Solicitação de baixa para título não registrado no sistema"},
    {toRetornoBaixaRejeitada, 8, u"08-Solicitação de baixa para título em float"},

    {toRetornoInstrucaoRejeitada, 4, u"04-Data de vencimento não numérica ou inválida"},
    {toRetornoInstrucaoRejeitada, 5, u"05-Data de Vencimento inválida ou fora do prazo mínimo s"},
    {toRetornoInstrucaoRejeitada, 14, u"14-Registro em duplicidade"},
    {toRetornoInstrucaoRejeitada, 19, u"19-Data de desconto inválida ou maior que a data de vencimento"},
    {toRetornoInstrucaoRejeitada, 20, u"20-Campo livre não informado"},
    {toRetornoInstrucaoRejeitada, 21, u"21-Título não registrado no sistema"},
    {toRetornoInstrucaoRejeitada, 22, u"22-Título baixado ou liquidado"},
    {toRetornoInstrucaoRejeitada, 26, u"26-Espécie de documento inválida "},
    {toRetornoInstrucaoRejeitada, 27,
     u"27-Instrução não aceita, por não ter sido emitida ordem de protesto ao cartório"},
    {toRetornoInstrucaoRejeitada, 28, u"28-Título tem instrução de cartório ativa"},
    {toRetornoInstrucaoRejeitada, 29, u"29-Título não tem instrução de carteira ativa"},
    {toRetornoInstrucaoRejeitada, 36, u"36-Valor de permanência (mora) não numérico"},
    {toRetornoInstrucaoRejeitada, 37, u"37-Título Descontado – Instrução não permitida para a carteira"},
    {toRetornoInstrucaoRejeitada, 38,
     u"38-Valor do abatimento não numérico ou maior que a soma do valor do título + permanência + multa"},
    {toRetornoInstrucaoRejeitada, 39, u"39-Título em cartório"},
    {toRetornoInstrucaoRejeitada, 40, u"40-Instrução recusada – Reprovado no Represamento para Análise"},
    {toRetornoInstrucaoRejeitada, 44, u"44-Título zerado ou em branco; ou não numérico na remessa"},
    {toRetornoInstrucaoRejeitada, 51, u"51-Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {toRetornoInstrucaoRejeitada, 53, u"53-Prazo de vencimento do título excede ao da contratação"},
    {toRetornoInstrucaoRejeitada, 57,
     u"57-Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para protesto "
     u"inválido."},
    {toRetornoInstrucaoRejeitada, 99, u"99-Ocorrência desconhecida na remessa."},

    {toRetornoRegistroRecusado, 3, u"03-CEP inválido – Não temos cobrador – Cobrador não Localizado "},
    {toRetornoRegistroRecusado, 4, u"04-Sigla do Estado inválida "},
    {toRetornoRegistroRecusado, 5, u"05-Data de Vencimento inválida ou fora do prazo mínimo s"},
    {toRetornoRegistroRecusado, 6, u"06-Código do Banco inválido "},
    {toRetornoRegistroRecusado, 8, u"08-Nome do sacado não informado "},
    {toRetornoRegistroRecusado, 10, u"10-Logradouro não informado"},
    {toRetornoRegistroRecusado, 14, u"14-Registro em duplicidade"},
    {toRetornoRegistroRecusado, 19, u"19-Data de desconto inválida ou maior que a data de vencimento"},
    {toRetornoRegistroRecusado, 20, u"20-Valor de IOF não numérico"},
    {toRetornoRegistroRecusado, 21, u"21-Movimento para título não cadastrado no sistema "},
    {toRetornoRegistroRecusado, 22, u"22-Valor de desconto + abatimento maior que o valor do título "},
    {toRetornoRegistroRecusado, 25, u"25-CNPJ ou CPF do sacado inválido (aceito com restrições) "},
    {toRetornoRegistroRecusado, 26, u"26-Espécie de documento inválida "},
    {toRetornoRegistroRecusado, 27, u"27-Data de emissão do título inválida"},
    {toRetornoRegistroRecusado, 28, u"28-Seu número não informado"},
    {toRetornoRegistroRecusado, 29, u"29-CEP é igual a espaço ou zeros; ou não numérico"},
    {toRetornoRegistroRecusado, 30, u"30-Valor do título não numérico ou inválido "},
    {toRetornoRegistroRecusado, 36, u"36-Valor de permanência (mora) não numérico"},
    {toRetornoRegistroRecusado, 37,
     u"37-Valor de permanência inconsistente, pois, dentro de um mês, será maior que o valor do título "},
    {toRetornoRegistroRecusado, 38, u"38-Valor de desconto/abatimento não numérico ou inválido"},
    {toRetornoRegistroRecusado, 39, u"39-Valor de abatimento não numérico"},
    {toRetornoRegistroRecusado, 42, u"42-Título já existente em nossos registros. Nosso número não aceito "},
    {toRetornoRegistroRecusado, 43, u"43-Título enviado em duplicidade nesse movimento "},
    {toRetornoRegistroRecusado, 44, u"44-Título zerado ou em branco; ou não numérico na remessa "},
    {toRetornoRegistroRecusado, 46, u"46-Título enviado fora da faixa de Nosso Número, estipulada para o cliente"},
    {toRetornoRegistroRecusado, 51, u"51-Tipo/Número de Inscrição Sacador/Avalista Inválido "},
    {toRetornoRegistroRecusado, 52, u"52-Sacador/Avalista não informado"},
    {toRetornoRegistroRecusado, 53, u"53-Prazo de vencimento do título excede ao da contratação"},
    {toRetornoRegistroRecusado, 54, u"54-Banco informado não é nosso correspondente 140-142"},
    {toRetornoRegistroRecusado, 55,
     u"55-Banco correspondente informado não cobra este CEP ou não possui faixas de CEP cadastradas"},
    {toRetornoRegistroRecusado, 56, u"56-Nosso número no correspondente não foi informado"},
    {toRetornoRegistroRecusado, 57,
     u"57-Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para protesto "
     u"inválido"},
    {toRetornoRegistroRecusado, 58, u"58-Entradas Rejeitadas – Reprovado no Represamento para Análise"},
    {toRetornoRegistroRecusado, 60, u"60-CNPJ/CPF do sacado inválido – título recusado"},
    {toRetornoRegistroRecusado, 87, u"87-Excede Prazo máximo entre emissão e vencimento"},
};

// --- Remittance codes and kinds of document ------------------------------------------------------

// No manual of the bank is kept: the layout's own table of 109-110.
constexpr TZuvoInstrucaoRemessa kInstrucoes[] = {
    {toRemessaRegistrar, u"01"},     {toRemessaBaixar, u"02"},           {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"}, {toRemessaAlterarVencimento, u"06"}, {toRemessaProtestar, u"09"},
    {toRemessaNaoProtestar, u"10"},  {toRemessaSustarProtesto, u"18"},   {toRemessaAlterarValorTitulo, u"47"},
};

// No manual of the bank is kept: the layout's own table.
constexpr TZuvoEspecieDoc kEspecies[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"CH", u"03"}, {u"LC", u"04"}, {u"RE", u"05"},
    {u"AS", u"08"}, {u"DS", u"12"}, {u"CD", u"31"}, {u"OU", u"99"},
};

std::u16string CodToEspecie(int64_t codigo) {
  for (const TZuvoEspecieDoc& e : kEspecies)
    if (StrToInt64Def(e.codigo, -1) == codigo) return std::u16string(e.sigla);
  return u"OU";
}

// Whole days from the due date to `data`, or 0 when the date is not set.
int64_t DiasAposVencimento(const TZuvoTitulo& t, TDateTime data) {
  if (data <= 0) return 0;
  return static_cast<int64_t>(data) - static_cast<int64_t>(t.Vencimento());
}

bool Instrucao94(const TZuvoTitulo& t) { return t.Instrucao1() == u"94" || t.Instrucao2() == u"94"; }

}  // namespace

// --- Beneficiary of a return file ---------------------------------------------------------------

namespace pine {

CedenteRetorno LerCedenteRetorno(TZuvoBoleto& Boleto, const TLinhasRetorno& ARetorno) {
  const std::u16string& header = ARetorno[0];
  CedenteRetorno lido;
  lido.codigo = Trim(LerCampo(header, 27, 46));
  lido.nome = Trim(LerCampo(header, 47, 76));
  Boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(header, 109, 113, 0)));
  Boleto.SetDataArquivo(LerData(header, 95, 100, u"ddmmyy", 0));
  // Only a detail names the beneficiary's document: a file with no title says nothing of it.
  if (ARetorno.Count() > 1 && LerCampo(ARetorno[1], 1, 1) == u"1") {
    const std::u16string& detalhe = ARetorno[1];
    // A kind of inscription that is no CPF or CNPJ names no document of the beneficiary's.
    const std::optional<TZuvoPessoa> pessoa = TZuvoBancoClass::PessoaDaInscricaoRetorno(LerCampo(detalhe, 2, 3));
    lido.pessoaFisica = pessoa == TZuvoPessoa::pFisica;
    if (pessoa) lido.documento = lido.pessoaFisica ? LerCampo(detalhe, 7, 17) : LerCampo(detalhe, 4, 17);
  }
  return lido;
}

void AplicaCedenteRetorno(TZuvoBoleto& Boleto, const CedenteRetorno& Lido) {
  TZuvoCedente cedente = Boleto.Cedente();
  if (Boleto.LeCedenteRetorno()) {
    if (!Trim(Lido.documento).empty()) {
      cedente.SetTipoInscricao(Lido.pessoaFisica ? TZuvoPessoa::pFisica : TZuvoPessoa::pJuridica);
      Boleto.Banco().BancoClass().DefineCNPJCPFCedenteRetorno(cedente, Lido.documento);
    }
    cedente.SetCodigoCedente(Lido.codigo);
    cedente.SetNomeCedente(Lido.nome);
  }
  // Put in place only for a host that asked for the file's beneficiary; the checks above
  // hold either way.
  if (Boleto.LeCedenteRetorno()) Boleto.Cedente() = cedente;
}

}  // namespace pine

// The one family the layout writes, CNAB 400 (Pine-Bradesco's too).
TZuvoEspeciesDoc TZuvoBancoPine::EspeciesDoc(TZuvoLayoutRemessa) const {
  return kEspecies;
}

TZuvoBancoPine::TZuvoBancoPine(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNome = u"Pine";
  fpNumero = 643;
  fpDigito = 2;
  fpTamanhoMaximoNossoNum = 10;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 6;
  fpTamanhoCarteira = 3;
  fpCarteiraSoDigitos = true;
}

std::u16string TZuvoBancoPine::GetLocalPagamento() {
  return fCorrespondente ? u"Pagável preferencialmente na Rede Bradesco ou Bradesco Expresso"
                         : u"Canais eletrônicos, agências ou correspondentes bancários de todo o BRASIL";
}

bool TZuvoBancoPine::ClienteEmite() const { return Cedente().ResponEmissao() == TZuvoResponEmissao::tbCliEmite; }

// --- Nosso número and barcode -----------------------------------------------------------------

std::u16string TZuvoBancoPine::CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) {
  return TZuvoBancoOriginal::DigitoModulo10(*fpModulo,
                                            Cedente().Agencia() + ZuvoTitulo.Carteira() + ZuvoTitulo.NossoNumero());
}

std::u16string TZuvoBancoPine::MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  const std::u16string& operacao = OperacaoObrigatoria();
  const std::u16string campoLivre = TZuvoBancoOriginal::CampoLivre(
      Cedente().Agencia(), ZuvoTitulo.Carteira(), operacao.size() > 7 ? operacao.substr(operacao.size() - 7) : operacao,
      ZuvoTitulo.NossoNumero(), CalcularDigitoVerificador(ZuvoTitulo));
  const std::u16string corpo = IntToStrZero(fpNumero, 3) + u"9" + CalcularFatorVencimento(ZuvoTitulo.Vencimento()) +
                               FormatarValorCodigoBarras(ZuvoTitulo.ValorDocumento()) + campoLivre;
  return corpo.substr(0, 4) + CalcularDigitoCodigoBarras(corpo) + corpo.substr(4);
}

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoBancoPine::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  return ZuvoTitulo.NossoNumero() + u"-" + CalcularDigitoVerificador(ZuvoTitulo);
}

std::u16string TZuvoBancoPine::MontarCampoCodigoCedente(TZuvoTitulo&) {
  return Cedente().Agencia() + u"/" + Cedente().CodigoCedente();
}

// --- What the Pine-Bradesco layout changes ------------------------------------------------------

std::u16string TZuvoBancoPine::CalcularNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  // The bank numbers the titles it issues itself.
  const std::u16string nosso =
      ClienteEmite() ? ZuvoTitulo.NossoNumero() + CalcularDigitoVerificador(ZuvoTitulo) : std::u16string(11, u'0');
  return nosso + std::u16string(16, u' ');
}

std::u16string TZuvoBancoPine::CalcularCarteira(TZuvoTitulo&) { return ClienteEmite() ? u"D" : u"1"; }

std::u16string TZuvoBancoPine::LerNossoNumero(const std::u16string& ALinha, TZuvoTitulo& ZuvoTitulo) {
  ZuvoTitulo.SetNossoNumero(LerCampo(ALinha, 63, 72));
  return {};
}

// --- CNAB 400 -----------------------------------------------------------------------------------

void TZuvoBancoPine::GerarRegistroHeader400(int, TStringList& ARemessa) {
  // Pine's header also in the Pine-Bradesco layout: the file goes to Pine.
  TRegistro r(400);
  r.L(1, 11, u"01REMESSA01")
      .A(12, 26, u"COBRANCA")
      .Codigo(27, 46, Cedente().CodigoCedente(), u"Código do cedente")
      .A(47, 76, Cedente().NomeCedente())
      .L(77, 79, u"643")
      .A(80, 94, u"BANCO PINE")
      .Data(95, 100, Now(), u"ddmmyy")
      .Brancos(101, 394)
      .L(395, 400, u"000001");
  ARemessa.Clear();
  ARemessa.Add(UpperCase(std::move(r).Texto()));
}

void TZuvoBancoPine::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  ExigeJurosDoDiaSeguinte(ZuvoTitulo, fpNome);
  // Pine's boleto carries the beneficiary's operation code: a title registered without it could not
  // be paid. Bradesco's boleto of the correspondent layout has none.
  if (!fCorrespondente) OperacaoObrigatoria();
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  const TZuvoSacadoAvalista& avalista = s.SacadoAvalista();
  const TStringList& mensagem = t.Mensagem();
  const bool instrucao94 = Instrucao94(t);

  const bool multa = t.PercentualMulta() > 0;
  // The title itself says whether its fine is an amount (MultaValorFixo), as every writer reads it;
  // CodigoMulta, which no export sets, would call every percentage given by a host a fixed amount.
  const bool multaValor = multa && t.MultaValorFixo();
  const std::u16string codigoMulta = !multa ? u"0" : multaValor ? u"1" : u"2";
  // A fixed fine is an amount in cents, a rate has four decimals.
  const int64_t valorMulta = MultaRemessa(t, UnidadeMulta::DoTitulo, multaValor ? 2 : 4, fpNome);
  RecusaSemCampos(t, fpNome, {.baixa = true, .negativacao = true, .instrucao3 = true});
  // The protest's days are the calendar days from the due date to the protest date: days counted
  // in business days would go as the calendar days the library makes of them, which knows no
  // holidays.
  ExigePrazoAceito(u"Protesto", t.TipoDiasProtesto(), DiasProtestoRemessa(t),
                   t.TipoDiasProtesto() != TZuvoTipoDiasIntrucao::diUteis, fpNome,
                   u"protesto em dias corridos (posições 392 a 393)");
  // Instruction 94 takes the guarantor's columns for the first message line.
  if (instrucao94 && !Trim(avalista.NomeAvalista()).empty())
    throw Exception(Format(u"O %s não recebe o sacador avalista junto da instrução 94: a instrução leva a primeira "
                           u"linha da mensagem às posições 352 a 391 do registro, as do sacador avalista",
                           {fpNome}));
  // The guarantor's document goes in Pine's guarantor record, written with the guarantor's name and
  // which the correspondent's file has not.
  if (!Trim(avalista.CNPJCPF()).empty() && (fCorrespondente || Trim(avalista.NomeAvalista()).empty()))
    RecusaSemCampo(fpNome, u"o CNPJ/CPF do sacador avalista");
  // Days after the due date the fine runs from: one, the day after the due date, for a fine
  // without a later date of its own.
  const int64_t diasMulta = multa ? std::max<int64_t>(DiasAposVencimento(t, DataMultaRemessa(t)), 1) : 0;
  // Interest as an amount a day and the discount as an amount up to its date: another kind goes as
  // the amount it comes to, or is refused naming it.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia}, 2, fpNome);
  const DescontoRegistro desconto = DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);

  // The protest the instruction asks: none beside a write-off or a withdrawal of the protest,
  // whatever the registration carried.
  const int64_t diasProtesto = DiasProtestoRemessa(t) > 0 ? DiasAposVencimento(t, t.DataProtesto()) : 0;

  const std::u16string sacador =
      instrucao94 ? (mensagem.Count() > 0 ? mensagem[0] : std::u16string()) : avalista.NomeAvalista();

  TRegistro r(400);
  r.L(1, 1, u"1")
      .L(2, 3, c.TipoInscricao() == TZuvoPessoa::pFisica ? u"01" : u"02")
      .Documento(4, 17, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .Codigo(18, 37, c.CodigoCedente(), u"Código do cedente")
      .Codigo(38, 62, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .L(63, 89, CalcularNossoNumero(t))
      .L(90, 90, codigoMulta)
      .N(91, 103, valorMulta, u"Multa")
      .N(104, 105, diasMulta, u"Dias de multa")
      .Brancos(106, 107)
      .L(108, 108, CalcularCarteira(t))
      .L(109, 110, CodigoInstrucaoRemessa(t.OcorrenciaOriginal().Tipo(), TZuvoLayoutRemessa::c400))
      .Codigo(111, 120, TrimRight(t.SeuNumero().empty() ? t.NumeroDocumento() : t.SeuNumero()), kNumeroDocumento)
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
      .N(140, 142, fpNumero)
      .Zeros(143, 147)
      .A(148, 149, CodigoEspecieDoc(t, TZuvoLayoutRemessa::c400))
      .L(150, 150, t.Aceite() == TZuvoAceiteTitulo::atSim ? u"A" : u"N")
      .Data(151, 156, t.DataDocumento(), u"ddmmyy")
      .NCodigo(157, 158, t.Instrucao1(), u"Instrução 1")
      .NCodigo(159, 160, t.Instrucao2(), u"Instrução 2")
      .N(161, 173, juros.digitos, u"Valor de juros de mora")
      .Data(174, 179, desconto.data, u"ddmmyy")
      .N(180, 192, desconto.digitos, u"Valor do desconto")
      .Valor(193, 205, t.ValorIOF(), u"Valor do IOF")
      .Valor(206, 218, t.ValorAbatimento(), u"Valor do abatimento")
      .L(219, 220, s.Pessoa() == TZuvoPessoa::pFisica ? u"01" : u"02")
      .Documento(221, 234, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(235, 264, s.NomeSacado())
      .Brancos(265, 274)
      .A(275, 314, EnderecoEmQuarenta(s))
      .A(315, 326, s.Bairro())
      // The postal code by its eight digits, its mask dropped.
      .NDigitos(327, 334, s.CEP(), u"CEP do sacado")
      .A(335, 349, s.Cidade())
      .A(350, 351, s.UF())
      .A(352, 391, sacador)
      .N(392, 393, diasProtesto, u"Dias de protesto")
      .L(394, 394, u"0")
      .N(395, 400, aRemessa.Count() + 1);
  // The protest's days go beside an instruction that asks it: the host's code in 157-160, or the
  // movement code of a protest instruction.
  if (t.OcorrenciaOriginal().Tipo() != toRemessaProtestar)
    ExigeInstrucaoDeProtesto(fpNome, static_cast<int>(diasProtesto),
                             Trim(t.Instrucao1()) + Trim(t.Instrucao2()),
                             u"Instrução 1 ou Instrução 2 (posições 157 a 160 do registro)");
  aRemessa.Add(UpperCase(std::move(r).Texto()));

  // With instruction 94 the first message line went to the guarantor columns.
  const int primeira = instrucao94 ? 1 : 0;
  if (mensagem.Count() > primeira) {
    std::vector<std::u16string> linhas;
    for (int i = primeira; i < mensagem.Count() && i < 5; ++i) linhas.push_back(mensagem[i]);
    aRemessa.Add(TZuvoBancoOriginal::RegistroMensagens(linhas, aRemessa.Count() + 1));
  }
  if (!fCorrespondente && !Trim(avalista.NomeAvalista()).empty())
    aRemessa.Add(TZuvoBancoOriginal::RegistroAvalista(t, avalista.Pessoa() == TZuvoPessoa::pFisica ? u"01" : u"02",
                                                      false, aRemessa.Count() + 1));
  TZuvoBancoOriginal::GerarRegistrosNFe(t, aRemessa);
}

std::u16string TZuvoBancoPine::GerarRegistroTransacao240(TZuvoTitulo&) {
  // The base writes no record for a title: the file would carry headers and trailers only, an
  // empty line for every title and counts of records that are not there, while the remittance
  // answered success.
  throw Exception(Format(u"O %s não tem registros de título no CNAB 240: gere a remessa em CNAB 400", {fpNome}));
}

// --- Return reading -----------------------------------------------------------------------------

void TZuvoBancoPine::LerRetorno400(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  // Pine's files, also for the titles registered through Bradesco.
  if (LerInteiro(ARetorno[0], 77, 79, -1) != 643)
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do Banco Pine"));

  const pine::CedenteRetorno lido = pine::LerCedenteRetorno(boleto, ARetorno);
  ValidarDadosRetorno({}, {}, lido.documento);
  if (!boleto.LeCedenteRetorno() && !MesmoCodigoRetorno(lido.codigo, Cedente().CodigoCedente()))
    throw Exception(ZuvoStr(u"Código da Empresa do arquivo inválido " + lido.codigo + u" c:" +
                            Cedente().CodigoCedente()));
  pine::AplicaCedenteRetorno(boleto, lido);

  boleto.ListadeBoletos().Clear();
  // Read to the last line: the trailer is told by its record type, so a file cut after its last
  // detail loses no title.
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (LerCampo(linha, 1, 1) != u"1") continue;
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetNumeroDocumento(LerCampo(linha, 38, 62));
    t.SetSeuNumero(LerCampo(linha, 117, 126));
    t.SetCarteira(LerCampo(linha, 83, 85));
    t.SetEspecieDoc(CodToEspecie(LerInteiro(linha, 174, 175, 0)));
    LerNossoNumero(linha, t);
    using enum TZuvoCaracTitulo;
    const std::u16string carac = LerCampo(linha, 108, 108);
    t.SetCaracTitulo(carac == u"1" ? tcSimples : carac == u"2" ? tcVinculada : carac == u"3" ? tcCaucionada : tcDireta);
    t.SetValorDocumento(LerValor(linha, 153, 165));
    t.SetValorAbatimento(LerValor(linha, 228, 240));
    t.SetValorDesconto(LerValor(linha, 241, 253));
    // 254-266 is what the bank received, its interest (267-279) included: adding the interest
    // again would answer more than was paid.
    t.SetValorPago(LerValor(linha, 254, 266));
    t.SetValorMoraJuros(LerValor(linha, 267, 279));
    t.SetValorRecebido(t.ValorPago());
    const int64_t ocorrencia = LerInteiro(linha, 109, 110, 0);
    // The fifth motive of a refusal shares its columns with the credit date.
    const bool comMotivos = ocorrencia == 3 || ocorrencia == 15 || ocorrencia == 16;
    if (LerCampo(linha, 147, 148) != u"00") t.SetVencimento(LerData(linha, 147, 152, u"ddmmyy"));
    if (!comMotivos && LerCampo(linha, 386, 387) != u"00") t.SetDataCredito(LerData(linha, 386, 391, u"ddmmyy"));
    DefineOcorrenciaRetorno(t, LerCampo(linha, 109, 110));
    t.SetDataOcorrencia(LerData(linha, 111, 116, u"ddmmyy"));

    if (!comMotivos) continue;
    for (int ini = 378; ini <= 386; ini += 2) {
      const int64_t motivo = LerInteiro(linha, ini, ini + 1, 0);
      if (motivo <= 0) continue;
      t.MotivoRejeicaoComando().Add(LerCampo(linha, ini, ini + 1));
      t.DescricaoMotivoRejeicaoComando().Add(
          CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal().Tipo(), static_cast<int>(motivo)));
    }
  }
}

// --- Instructions after registration -------------------------------------------------------------

// The one family the layout writes, CNAB 400; Pine's also in the Pine-Bradesco layout.
TZuvoInstrucoesRemessa TZuvoBancoPine::InstrucoesRemessa(TZuvoLayoutRemessa) const { return kInstrucoes; }

std::u16string_view TZuvoBancoPine::ColunasDoProtesto(TZuvoLayoutRemessa) const { return u"157 a 160 e 392 a 393"; }

// --- Code tables --------------------------------------------------------------------------------

TZuvoTipoOcorrencia TZuvoBancoPine::CodOcorrenciaToTipo(int CodOcorrencia) {
  // A code outside the table keeps its own code on the title (see TZuvoOcorrencia).
  const CodigoTipo* achado = PorCodigo(kRetorno, CodOcorrencia);
  return achado ? achado->tipo : toRetornoOutrasOcorrencias;
}

std::u16string TZuvoBancoPine::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  const CodigoTipo* achado = PorTipo(kRetorno, TipoOcorrencia);
  return achado ? IntToStrZero(achado->codigo, 2) : std::u16string();
}

std::u16string TZuvoBancoPine::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  const CodigoTipo* achado = PorTipo(kRetorno, TipoOcorrencia);
  const char16_t* texto = achado ? Texto(kDescricao, achado->codigo) : nullptr;
  return texto ? texto : u"";
}

std::u16string TZuvoBancoPine::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  if (const char16_t* texto = Texto(kMotivos, TipoOcorrencia, CodMotivo)) return texto;
  return IntToStrZero(CodMotivo, 2) + u" - Outros Motivos";
}

}  // namespace tavro
