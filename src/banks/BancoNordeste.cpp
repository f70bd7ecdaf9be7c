#include "banks/BancoNordeste.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

#include "banks/MotivosFamiliaBradesco.h"
#include "core/banco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/com_digito.h"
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
    {2, toRetornoRegistroConfirmado},
    {4, toRetornoAlteracaoUsoCedente},
    {6, toRetornoLiquidado},
    {7, toRetornoLiquidadoPorConta},
    {8, toRetornoLiquidadoEmCartorio},
    {9, toRetornoBaixaSimples},
    {10, toRetornoBaixaPorProtesto},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoBaixaAutomatica},
    {18, toRetornoAcertoDepositaria},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, toRetornoAcertoControleParticipante},
    {22, toRetornoAlteracaoSeuNumero},
    {51, toRetornoRegistroRecusado},
};

// "Os registros com erros no arquivo-remessa serão gravados com a identificação do serviço original
// acrescido de 50": an instruction the bank refuses comes back with its code plus 50, the
// registration's (51) above. Each with its description, the service's name of the remittance.
constexpr CodigoTexto kInstrucaoRejeitada[] = {
    {52, u"52-Pedido de Baixa Rejeitado"},
    {54, u"54-Concessão de Abatimento Rejeitada"},
    {56, u"56-Alteração de Vencimento Rejeitada"},
    {57, u"57-Alteração do Uso da Empresa Rejeitada"},
    {58, u"58-Alteração de Seu Número Rejeitada"},
    {59, u"59-Pedido de Protesto Rejeitado"},
    {60, u"60-Não Protestar Rejeitado"},
    {62, u"62-Inclusão de Ocorrência Rejeitada"},
    {63, u"63-Exclusão de Ocorrência Rejeitada"},
    {81, u"81-Alteração de Outros Dados Rejeitada"},
    {82, u"82-Pedido de Devolução Rejeitado"},
    {83, u"83-Pedido de Devolução (entregue ao Sacado) Rejeitado"},
};

// "NOTA Nº 3 – Códigos de Serviço (Arquivo - Remessa)", each under the kinds that name it: 07
// "Alteração do Uso da empresa (Número de Controle)", 31 "Alteração de Outros Dados" also under
// the kind earlier versions wrote. 12 and 13 (inclusion and exclusion of an occurrence), 32 and
// 33 (return of the title) and 99 (a request for the open titles) have no kind.
constexpr TZuvoInstrucaoRemessa kInstrucoes[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaAlterarUsoEmpresa, u"07"},
    {toRemessaAlterarNumeroControle, u"07"},
    {toRemessaAlterarSeuNumero, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaNaoProtestar, u"10"},
    {toRemessaAlterarOutrosDados, u"31"},
    {toRemessaOutrasOcorrencias, u"31"},
};

// The layout writes no CNAB 240 detail: registration alone.
constexpr TZuvoInstrucaoRemessa kSoRegistro[] = {{toRemessaRegistrar, u"01"}};

// Nota 4, "Códigos de Serviço (Arquivo - Retorno)", in its words.
constexpr CodigoTexto kDescricao[] = {
    {2, u"02-Entrada Confirmada"},
    {4, u"04-Alteração"},
    {6, u"06-Liquidação Normal"},
    {7, u"07-Pagamento por Conta"},
    {8, u"08-Pagamento por Cartório"},
    {9, u"09-Baixa Simples"},
    {10, u"10-Devolvido / Protestado"},
    {11, u"11-Em ser"},
    {12, u"12-Abatimento Concedido"},
    {13, u"13-Abatimento Cancelado"},
    {14, u"14-Vencimento Alterado"},
    {15, u"15-Baixa Automática"},
    {18, u"18-Alteração Depositária"},
    {19, u"19-Confirmação de Protesto"},
    {20, u"20-Confirmação de Sustar Protesto"},
    {21, u"21-Alteração Informações de Controle da Empresa"},
    {22, u"22-Alteração \"Seu Número\""},
    {51, u"51-Entrada Rejeitada"},
};

// Rejection flags of the return detail, from column 280 on: a "1" in a column reports its reason.
constexpr const char16_t* kMotivosColuna[] = {
    u"01-Falta valor do IOC.",
    u"02-Não permite desconto/ abatimento.",
    u"03-Código do serviço inválido",
    u"04-Novo vencimento igual/ menor que o da entrada.",
    u"05-Novo vencimento igual ao do Título.",
    u"06-Espécie Documento Inválida.",
    u"07-Espécie Documento Inexistente.",
    u"08-Tipo Operação Inválida.",
    u"09-Tipo Operação Inexistente.",
    u"10-Contrato Proibido para esta Carteira.",
    u"11-Falta Número do Contrato.",
    u"12-Proibido Informar Tipo de Conta.",
    u"13-Tipo de Conta do Contrato Inexistente.",
    u"14-Dígito de Contrato não confere.",
    u"15-Contrato Inexistente.",
    u"16-Data de Emissão Inválida.",
    u"17-Falta Valor do Título.",
    u"18-Vencimento Inválido.",
    u"19-Data Vencimento Anterior a Emissão.",
    u"20-Falta Vencimento Desconto.",
    u"21-Data Desconto Inválida.",
    u"22-Data Desconto Posterior ao Vencimento.",
    u"23-Falta Valor Desconto.",
    u"24-Falta Mora-1-Dia.",
    u"25-Banco/Agência Cobrador Inexistente.",
    u"26-BCO/AGE Cobrador não Cadastrado.",
    u"27-Código Pessoa Inválido.",
    u"28-Falta CEP, Banco e Agência Cobrador.",
    u"29-Falta Nome Sacado.",
    u"30-Falta Endereço.",
    u"31-Falta Cidade.",
    u"32-Falta Estado.",
    u"33-Estado Inválido.",
    u"34-Falta CPF/ CGC do Sacado.",
    u"35-Falta numeração - Bloquete emitido.",
    u"36-Título Pré-Numerado já Existente.",
    u"37-Dígito do Título Não Confere.",
    u"38-Proibido Protestar.",
    u"39-Proibido título pré-numerado p/ Correspondente.",
    u"40-Dígito Cliente/ Contrato com Erro.",
    u"41-Dígito Nosso Número com Erro.",
    u"42-Título Inexistente.",
    u"43-Título Liquidado.",
    u"44-Título Não Pode Ser Baixado.",
    u"45-Valor Nominal Incorreto.",
    u"46-Proibido Taxa – Multa p/ Correspondente.",
    u"47-Falta Tipo de Conta do Contrato.",
    u"48-Tipo de Conta Inexistente.",
    u"49-Dígito Contrato Não Confere.",
    u"50-Dígito do Título Não Confere.",
    u"51-Título Inexistente ou Liquidado.",
    u"52-Valor Abatimento Inválido.",
    u"53-Data Vencimento Inválida.",
    u"54-Estado Inválido.",
    u"55-Falta Tipo de Pessoa P/ Alteração de CGC/ CPF.",
    u"56-CPF/ CGC com Erro.",
    u"57-Data Emissão Inválida.",
    u"58-Data Vencimento Desconto Inválida.",
    u"59-Aceite Inválido para Espécie Documento.",
    u"60-Não Aceite Inválido para Espécie Documento.",
    u"61-Banco/ Agência Cobrador Inválido.",
    u"62-Limite Operacional Não Cadastrado.",
    u"63-Título já em situação de protesto.",
    u"64-Proibido alterar vencimento título descontado.",
    u"65-Proibido informar nosso número p/ cod. carteira.",
    u"66-Falta vencimento desconto-2.",
    u"67-Data desconto-2 inválida.",
    u"68-Data desconto-2 posterior ao vencimento.",
    u"69-Falta valor desconto-2.",
    u"70-Data vencimento desconto-2 inválida.",
    u"71-IOC maior que valor do título.",
    u"72-CEP não pertence ao Estado.",
    u"73-Seu número já existente.",
    u"74-Moeda Inválida para o tipo de Operação.",
    u"75-Moeda inexistente.",
    u"76-Nosso número/ dígito com erro.",
    u"77-Dias vencidos superior ao prazo de devolução.",
};
constexpr int kPrimeiraColuna = 280;
static_assert(std::size(kMotivosColuna) == 356 - kPrimeiraColuna + 1);

// "NOTA Nº 5 – Espécie", with its abbreviations; 04 Carnê has none in the manual.
constexpr TZuvoEspecieDoc kEspecies[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"CH", u"03"}, {u"CN", u"04"}, {u"RC", u"05"}, {u"DS", u"06"}, {u"OU", u"19"},
};

// --- Numbers ------------------------------------------------------------------------------------

// The account digit in the one numeric position the bank's layout gives it (`coluna`): a missing
// one, one that is not a digit or a longer one is refused, never written as 0 or cut.
std::u16string DigitoConta(const TZuvoCedente& c, int coluna) {
  TRegistro digito(1, coluna);
  return std::move(digito.NObrigatorio(coluna, coluna, c.ContaDigito(), u"Dígito da conta")).Texto();
}

// The wallet code of the detail, from the beneficiary's title characteristic and who issues.
std::u16string CodigoCarteira(const TZuvoCedente& c) {
  const bool bancoEmite = c.ResponEmissao() == TZuvoResponEmissao::tbBancoEmite;
  switch (c.CaracTitulo()) {
    case TZuvoCaracTitulo::tcSimples: return bancoEmite ? u"1" : u"4";
    case TZuvoCaracTitulo::tcVinculada: return bancoEmite ? u"2" : u"5";
    default: return u"I";
  }
}

}  // namespace

// The one family the layout writes, CNAB 400.
TZuvoEspeciesDoc TZuvoBancoNordeste::EspeciesDoc(TZuvoLayoutRemessa) const {
  return kEspecies;
}

TZuvoInstrucoesRemessa TZuvoBancoNordeste::InstrucoesRemessa(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kSoRegistro;
  return kInstrucoes;
}

std::u16string_view TZuvoBancoNordeste::ColunasDoProtesto(TZuvoLayoutRemessa) const { return u"392 a 393"; }

TZuvoBancoNordeste::TZuvoBancoNordeste(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 4;
  fpDigito = 3;
  fpNome = u"Banco do Nordeste";
  fpTamanhoMaximoNossoNum = 7;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 2;
}

// --- Nosso número and barcode -----------------------------------------------------------------

std::u16string TZuvoBancoNordeste::CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) {
  fpModulo->CalculoPadrao();
  fpModulo->SetMultiplicadorFinal(8);
  fpModulo->SetDocumento(ZuvoTitulo.NossoNumero());
  fpModulo->Calcular();
  return IntToStr(fpModulo->DigitoFinal());
}

// An operation type of another size would shift the digits after it in the barcode. The detail
// refuses the same wallets, so that no title is registered whose boleto cannot be printed.
std::u16string TZuvoBancoNordeste::OperacaoDaCarteira(const TZuvoTitulo& ZuvoTitulo) {
  const std::u16string operacao = CarteiraToTipoOperacao(ZuvoTitulo.Carteira());
  if (operacao.size() != 2 || !StrIsNumber(operacao))
    throw Exception(Format(u"Carteira (pCarteira) \"%s\" inválida para o código de barras do Banco do Nordeste: "
                           u"informe 1, 2, 4, 5, 6, I ou uma carteira de 2 dígitos",
                           {ZuvoTitulo.CarteiraDigitada()}));
  return operacao;
}

void TZuvoBancoNordeste::ValidarCarteira(const TZuvoTitulo& ZuvoTitulo) const { OperacaoDaCarteira(ZuvoTitulo); }

std::u16string TZuvoBancoNordeste::CarteiraToTipoOperacao(const std::u16string& Carteira) {
  if (Carteira == u"01" || Carteira == u"04") return u"21";
  if (Carteira == u"02" || Carteira == u"05") return u"41";
  if (Carteira == u"06") return u"31";
  if (Carteira == u"I") return u"51";
  return Carteira;
}

std::u16string TZuvoBancoNordeste::AgenciaContaCodigoBarras() {
  // The barcode holds digits only: a letter there could be neither printed nor typed, and a blank
  // one or a digit dropped would pay another account.
  const TZuvoCedente& c = Cedente();
  TRegistro r = TRegistro::Parte(12, TRegistro::kCodigoDeBarras);
  r.NObrigatorio(1, 4, c.Agencia(), u"Agência")
      .NObrigatorio(5, 11, c.Conta(), u"Conta")
      .NObrigatorio(12, 12, c.ContaDigito(), u"Dígito da conta");
  return std::move(r).Texto();
}

std::u16string TZuvoBancoNordeste::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  TRegistro livre = TRegistro::Parte(25, TRegistro::kCodigoDeBarras);
  livre.L(1, 12, AgenciaContaCodigoBarras())
      .N(13, 19, ZuvoTitulo.NossoNumero(), u"Nosso Número")
      .L(20, 20, CalcularDigitoVerificador(ZuvoTitulo))
      .L(21, 22, OperacaoDaCarteira(ZuvoTitulo))
      .L(23, 25, u"000");
  return std::move(livre).Texto();
}

// The records carry the account digit as a code, where the barcode takes a digit.
void TZuvoBancoNordeste::EhObrigatorioAgenciaDV() {}

void TZuvoBancoNordeste::EhObrigatorioDadosCodigoBarras() { AgenciaContaCodigoBarras(); }

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoBancoNordeste::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  return ZuvoTitulo.NossoNumero() + u"-" + CalcularDigitoVerificador(ZuvoTitulo);
}

std::u16string TZuvoBancoNordeste::MontarCampoCodigoCedente(TZuvoTitulo&) {
  const TZuvoCedente& c = Cedente();
  return c.Agencia() + u" / " + ComDigito(c.Conta(), c.ContaDigito());
}

std::u16string TZuvoBancoNordeste::MontarCampoCarteira(TZuvoTitulo& ZuvoTitulo) {
  return CarteiraToTipoOperacao(ZuvoTitulo.Carteira());
}

// --- CNAB 400 -----------------------------------------------------------------------------------

void TZuvoBancoNordeste::GerarRegistroHeader400(int, TStringList& ARemessa) {
  const TZuvoCedente& c = Cedente();
  TRegistro r(400);
  r.L(1, 11, u"01REMESSA01")
      .A(12, 26, u"COBRANCA")
      .NAgenciaConta(27, 30, c.Agencia(), u"Agência")
      .L(31, 32, u"00")
      .NAgenciaConta(33, 39, c.Conta(), u"Conta")
      .L(40, 40, DigitoConta(c, 40))
      .Brancos(41, 46)
      .A(47, 76, c.NomeCedente())
      .L(77, 79, u"004")
      .A(80, 94, u"B. DO NORDESTE")
      .Data(95, 100, Date(), u"ddmmyy")
      // "Código do Usuário", the EDI mailbox the bank gives: numeric, and none where the host has
      // none to give.
      .Zeros(101, 103)
      .Brancos(104, 394)
      .L(395, 400, u"000001");
  ARemessa.Add(UpperCase(std::move(r).Texto()));
}

void TZuvoBancoNordeste::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  // The detail has room for a second discount (081-099), none for a third.
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 2);
  TZuvoTitulo& t = ZuvoTitulo;
  OperacaoDaCarteira(t);
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  ExigeJurosDoDiaSeguinte(t, fpNome);
  ExigeMultaDoDiaSeguinte(t, fpNome);
  RecusaSemCampos(t, fpNome, {.baixa = true, .negativacao = true, .instrucao3 = true});
  // The fine as a whole percentage: the field has no decimals.
  const int64_t multa = MultaRemessa(t, UnidadeMulta::Taxa, 0, fpNome);
  const TDateTime dataDesconto = DataDescontoOuVencimento(t) >= EncodeDate(2000, 1, 1) ? DataDescontoOuVencimento(t) : 0;
  // "Juros de um Dia": a rate goes as the amount a day it comes to. The discounts are amounts up to
  // their dates.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia}, 2, fpNome);
  const DescontoRegistro desconto = DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);
  const DescontoRegistro desconto2 = DescontoRemessa(t, 2, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);
  // "Prazo de Protesto ... Para que o título não seja protestado, preencher com 99": calendar days,
  // up to 98.
  const int diasProtesto = DiasProtestoRemessa(t);
  ExigePrazoAceito(u"Protesto", t.TipoDiasProtesto(), diasProtesto,
                   t.TipoDiasProtesto() != TZuvoTipoDiasIntrucao::diUteis && diasProtesto < 99, fpNome,
                   u"protesto de até 98 dias corridos");
  // 352-391 carries the guarantor's name or the first message line; the document has no field.
  const TZuvoSacadoAvalista& avalista = s.SacadoAvalista();
  if (!Trim(avalista.CNPJCPF()).empty()) RecusaSemCampo(fpNome, u"o CNPJ/CPF do sacador avalista");
  const std::u16string mensagem = !Trim(avalista.NomeAvalista()).empty() ? avalista.NomeAvalista()
                                  : t.Mensagem().Text().empty()       ? std::u16string()
                                                                      : t.Mensagem()[0];

  const std::u16string especie = CodigoEspecieDoc(t, TZuvoLayoutRemessa::c400);

  TRegistro r(400);
  r.L(1, 1, u"1")
      .Brancos(2, 17)
      .NAgenciaConta(18, 21, c.Agencia(), u"Agência")
      .L(22, 23, u"00")
      .NAgenciaConta(24, 30, c.Conta(), u"Conta")
      .L(31, 31, DigitoConta(c, 31))
      .N(32, 33, multa, u"Percentual de multa")
      .Brancos(34, 37)
      .A(38, 62, t.SeuNumero())
      .NDigitos(63, 69, t.NossoNumero(), u"Nosso Número")
      .N(70, 70, CalcularDigitoVerificador(t))
      .L(71, 80, u"0000000000")
      // "Data do Segundo Desconto" and "Valor do Segundo Desconto".
      .Data(81, 86, desconto2.data, u"ddmmyy")
      .N(87, 99, desconto2.digitos, u"Segundo desconto")
      .Brancos(100, 107)
      .A(108, 108, CodigoCarteira(c))
      .N(109, 110, TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo()))
      .Codigo(111, 120, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
      .L(140, 146, u"0000000")
      .Brancos(147, 147)
      .A(148, 149, especie)
      .L(150, 150, t.Aceite() == TZuvoAceiteTitulo::atSim ? u"S" : u"N")
      .Data(151, 156, t.DataDocumento(), u"ddmmyy")
      .NCodigo(157, 158, Trim(t.Instrucao1()), u"Instrução 1")
      .NCodigo(159, 160, Trim(t.Instrucao2()), u"Instrução 2")
      .N(161, 173, juros.digitos, u"Juros de mora")
      .Data(174, 179, dataDesconto, u"ddmmyy")
      .N(180, 192, desconto.digitos, u"Desconto")
      .Valor(193, 205, t.ValorIOF(), u"IOF")
      .Valor(206, 218, t.ValorAbatimento(), u"Abatimento")
      .N(219, 220, DefineTipoSacado(t))
      .Documento(221, 234, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(235, 274, s.NomeSacado())
      .A(275, 314, LogradouroComNumero(s.Logradouro(), u" ", s.Numero(), 40))
      .A(315, 326, s.Complemento())
      // The postal code by its eight digits: as typed, a hyphen would push its last digit out.
      .NDigitos(327, 334, s.CEP(), u"CEP do sacado")
      .A(335, 349, s.Cidade())
      .A(350, 351, s.UF())
      .A(352, 391, mensagem)
      .N(392, 393, diasProtesto < 1 ? 99 : diasProtesto, u"Dias de protesto")
      .L(394, 394, u"0")
      .N(395, 400, int64_t{aRemessa.Count()} + 1, u"Sequência do registro");
  aRemessa.Add(UpperCase(std::move(r).Texto()));
}

std::u16string TZuvoBancoNordeste::GerarRegistroTransacao240(TZuvoTitulo&) {
  throw Exception(Format(u"%s não gera remessa CNAB 240: use CNAB400", {fpNome}));
}

// --- Return reading -----------------------------------------------------------------------------

std::u16string TZuvoBancoNordeste::MotivoRejeicaoColuna(int Coluna) {
  if (Coluna < kPrimeiraColuna || Coluna >= kPrimeiraColuna + static_cast<int>(std::size(kMotivosColuna))) return {};
  return ZuvoStr(kMotivosColuna[Coluna - kPrimeiraColuna]);
}

void TZuvoBancoNordeste::LerRetorno400(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  const std::u16string& h = ARetorno[0];
  if (LerInteiro(h, 77, 79, -1) != fpNumero)
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));

  const std::u16string nome = Trim(LerCampo(h, 47, 76));
  const std::u16string agencia = Trim(LerCampo(h, 27, 30));
  const std::u16string conta = Trim(LerCampo(h, 33, 39));
  const std::u16string digitoConta = LerCampo(h, 40, 40);
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(h, 109, 113, 0)));
  if (LerCampo(h, 95, 96) != u"00") boleto.SetDataArquivo(LerData(h, 95, 100, u"ddmmyy", 0));
  if (LerCampo(h, 120, 121) != u"00") boleto.SetDataCreditoLanc(LerData(h, 120, 125, u"ddmmyy"));

  // The beneficiary's document travels in the details; the first one tells it. A file without
  // details has none, and then nothing is compared or replaced.
  std::u16string primeiro;
  for (int i = 1; i < ARetorno.Count() && primeiro.empty(); ++i)
    if (ARetorno[i].starts_with(u'1')) primeiro = ARetorno[i];
  const int64_t tipoInscricao = LerInteiro(primeiro, 2, 3, 0);
  const std::u16string inscricao = Trim(tipoInscricao == 11 ? LerCampo(primeiro, 7, 17) : LerCampo(primeiro, 4, 17));

  ValidarDadosRetorno(agencia, conta, inscricao, false);

  // Changed on a copy and replaced whole. The person kind first: it tells how the document is
  // checked. A document that fails its check leaves the beneficiary's own; the payments are what
  // the file is read for.
  TZuvoCedente cedente = Cedente();
  if (tipoInscricao == 1 || tipoInscricao == 11) cedente.SetTipoInscricao(TZuvoPessoa::pFisica);
  if (tipoInscricao == 2 || tipoInscricao == 14) cedente.SetTipoInscricao(TZuvoPessoa::pJuridica);
  cedente.SetNomeCedente(nome);
  if (!inscricao.empty()) DefineCNPJCPFCedenteRetorno(cedente, inscricao);
  cedente.SetAgencia(agencia);
  cedente.SetConta(conta);
  cedente.SetContaDigito(digitoConta);
  // Put in place only for a host that asked for the file's beneficiary; the checks above
  // hold either way.
  if (boleto.LeCedenteRetorno()) Cedente() = cedente;

  boleto.ListadeBoletos().Clear();
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (LerCampo(linha, 1, 1) != u"1") continue;
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetSeuNumero(LerCampo(linha, 38, 62));
    t.SetNumeroDocumento(LerCampo(linha, 117, 126));
    DefineOcorrenciaRetorno(t, LerCampo(linha, 109, 110));
    // Every settlement, the payment by account (07) and at the notary (08) as the normal one (06),
    // carries its credit date in six of the flag columns.
    const bool liquidado = t.OcorrenciaOriginal().Liquidacao();

    for (int coluna = kPrimeiraColuna; coluna <= 356; ++coluna) {
      if (liquidado && coluna >= 296 && coluna <= 301) continue;
      if (LerCampo(linha, coluna, coluna) == u"1") t.DescricaoMotivoRejeicaoComando().Add(MotivoRejeicaoColuna(coluna));
    }

    if (LerCampo(linha, 111, 112) != u"00") t.SetDataOcorrencia(LerData(linha, 111, 116, u"ddmmyy"));
    if (LerCampo(linha, 147, 148) != u"00") t.SetVencimento(LerData(linha, 147, 152, u"ddmmyy"));
    t.SetValorDocumento(LerValor(linha, 153, 165));
    t.SetValorDespesaCobranca(LerValor(linha, 176, 188));
    t.SetValorOutrasDespesas(LerValor(linha, 189, 201));
    t.SetValorIOF(LerValor(linha, 215, 227));
    t.SetValorAbatimento(LerValor(linha, 228, 240));
    t.SetValorDesconto(LerValor(linha, 241, 253));
    t.SetValorRecebido(LerValor(linha, 254, 266));
    t.SetValorMoraJuros(LerValor(linha, 267, 279));
    t.SetCarteira(LerCampo(linha, 108, 108));
    t.SetNossoNumero(LerCampo(linha, 63, 69));
    if (liquidado && LerInteiro(linha, 296, 301) != 0) t.SetDataCredito(LerData(linha, 296, 301, u"ddmmyy"));
  }
}

// --- Code tables --------------------------------------------------------------------------------

TZuvoTipoOcorrencia TZuvoBancoNordeste::CodOcorrenciaToTipo(int CodOcorrencia) {
  if (Texto(kInstrucaoRejeitada, CodOcorrencia)) return toRetornoInstrucaoRejeitada;
  const CodigoTipo* achado = PorCodigo(kRetorno, CodOcorrencia);
  return achado ? achado->tipo : toRetornoOutrasOcorrencias;
}

std::u16string TZuvoBancoNordeste::DescricaoDoCodigo(int codigo) {
  const char16_t* texto = Texto(kInstrucaoRejeitada, codigo);
  if (!texto) texto = Texto(kDescricao, codigo);
  return texto ? ZuvoStr(texto) : std::u16string();
}

std::u16string TZuvoBancoNordeste::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  // The first of the rejected instructions stands for them all.
  if (TipoOcorrencia == toRetornoInstrucaoRejeitada) return IntToStrZero(kInstrucaoRejeitada[0].codigo, 2);
  const CodigoTipo* achado = PorTipo(kRetorno, TipoOcorrencia);
  return achado ? IntToStrZero(achado->codigo, 2) : u"02";
}

std::u16string TZuvoBancoNordeste::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  return DescricaoDoCodigo(StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0));
}

std::u16string TZuvoBancoNordeste::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  return DescricaoMotivoFamiliaBradesco(TipoOcorrencia, CodMotivo);
}


}  // namespace tavro
