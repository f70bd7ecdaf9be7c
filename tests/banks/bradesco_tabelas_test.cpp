// Bradesco code tables: return occurrences per file family, their descriptions, motive texts
// and remittance instruction codes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "banks/bradesco_cenario.h"
#include "banks/tabela_instrucoes.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro::teste {
namespace {

using enum TZuvoTipoOcorrencia;
using enum TZuvoLayoutRemessa;

// The bank's return occurrence tables, row by row as its manual prints them: code, kind and
// description. Each family reads its own column first, then the common one.
struct Linha {
  int codigo;
  TZuvoTipoOcorrencia tipo;
  const char16_t* descricao;
};

const Linha kRetorno240[] = {
    {4, toRetornoTransferenciaCarteiraEntrada, u"04-Transferência de Carteira/Entrada"},
    {5, toRetornoTransferenciaCarteiraBaixa, u"05-Transferência de Carteira/Baixa"},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto, u"07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto, u"08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {15, toRetornoBaixadoFrancoPagamento, u"15-Franco de Pagamento"},
    {24, toRetornoRetiradoDeCartorio, u"24-Retirada de Cartório e Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, u"25-Protestado e Baixado"},
    {26, toRetornoComandoRecusado, u"26-Instrução Rejeitada"},
    {27, toRetornoRecebimentoInstrucaoAlterarDados, u"27-Confirmação do Pedido de Alteração de Outros Dados"},
    {33, toRetornoAcertoDadosRateioCredito, u"33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {34, toRetornoCancelamentoDadosRateio, u"34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {36, toRetornoConfirmacaoEmailSMS, u"36-Confirmação de Envio de E-mail/SMS"},
    {37, toRetornoEmailSMSRejeitado, u"37-Envio de E-mail/SMS Rejeitado"},
    {38, toRetornoAlterarPrazoLimiteRecebimento, u"38-Confirmação de Alteração do Prazo Limite de Recebimento"},
    {39, toRetornoDispensarPrazoLimiteRecebimento, u"39-Confirmação de Dispensa de Prazo Limite de Recebimento"},
    {40, toRetornoAlteracaoSeuNumero, u"40-Confirmação da Alteração do Número do Título Dado pelo Beneficiario"},
    {41, toRetornoAcertoControleParticipante, u"41-Confirmação da Alteração do Número Controle do Participante"},
    {42, toRetornoRecebimentoInstrucaoAlterarNomeSacado, u"42-Confirmação da Alteração dos Dados do Pagador"},
    {43, toRetornoAlterarSacadorAvalista, u"43-Confirmação da Alteração dos Dados do Sacador/Avalista"},
    {44, toRetornoChequeDevolvido, u"44-Título Pago com Cheque Devolvido"},
    {45, toRetornoChequeCompensado, u"45-Título Pago com Cheque Compensado"},
    {46, toRetornoRecebimentoInstrucaoSustarProtesto, u"46-Instrução para Cancelar Protesto Confirmada"},
    {47, toRetornoProtestoImediatoFalencia, u"47-Instrução para Protesto para Fins Falimentares Confirmada"},
    {48, toRemessaTransferenciaCarteira,
     u"48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"},
    {49, toRetornoTipoCobrancaAlterado, u"49-Alteração de Contrato de Cobrança"},
    {50, toRetornoChequePendenteCompensacao, u"50-Título Pago com Cheque Pendente de Liquidação"},
    {51, toRetornoTituloDDAReconhecidoPagador, u"51-Título DDA Reconhecido pelo Pagador"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, u"52-Título DDA não Reconhecido pelo Pagador"},
    {53, toRetornoTituloDDARecusadoCIP, u"53-Título DDA recusado pela CIP"},
    {54, toRetornoBaixaTituloNegativadoSemProtesto,
     u"54-Confirmação da Instrução de Baixa de Título Negativado sem Protesto"},
};

const Linha kRetorno400[] = {
    {10, toRetornoBaixadoInstAgencia, u"10-Baixado Conforme Instruções da Agência"},
    {15, toRetornoLiquidadoEmCartorio, u"15-Liquidação em Cartório"},
    {16, toRetornoTituloPagoEmCheque, u"16-Titulo Pago em Cheque - Vinculado"},
    {18, toRetornoAcertoDepositaria, u"18-Acerto de Depositária"},
    {21, toRetornoAcertoControleParticipante, u"21-Acerto do Controle do Participante"},
    {22, toRetornoTituloPagamentoCancelado, u"22-Titulo com Pagamento Cancelado"},
    {24, toRetornoEntradaRejeitaCEPIrregular, u"24-Entrada Rejeitada por CEP Irregular"},
    {25, toRetornoProtestoImediatoFalencia, u"25-Confirmação Recebimento Instrução de Protesto Falimentar"},
    {27, toRetornoBaixaRejeitada, u"27-Baixa Rejeitada"},
    {32, toRetornoComandoRecusado, u"32-Instrução Rejeitada"},
    {33, toRetornoRecebimentoInstrucaoAlterarDados, u"33-Confirmação Pedido Alteração Outros Dados"},
    {34, toRetornoRetiradoDeCartorio, u"34-Retirado de Cartório e Manutenção Carteira"},
    {40, toRetornoEstornoPagamento, u"40-Estorno de Pagamento"},
    {55, toRetornoTituloSustadoJudicialmente, u"55-Sustado Judicial"},
    {68, toRetornoAcertoDadosRateioCredito, u"68-Acerto dos Dados do Rateio de Crédito"},
    {69, toRetornoCancelamentoDadosRateio, u"69-Cancelamento dos Dados do Rateio"},
    {74, toRetornoConfirmacaoPedidoExclNegativacao, u"74-Confirmação Pedido de Exclusão de Negatativação"},
};

const Linha kRetornoComum[] = {
    {2, toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
    {6, toRetornoLiquidado, u"06-Liquidação Normal"},
    {9, toRetornoBaixadoViaArquivo, u"09-Baixado Automaticamente via Arquivo"},
    {11, toRetornoTituloEmSer, u"11-Em Ser - Arquivo de Títulos Pendentes"},
    {12, toRetornoAbatimentoConcedido, u"12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, u"14-Vencimento Alterado"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação após baixa ou Título não registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, u"20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {23, toRetornoEncaminhadoACartorio, u"23-Entrada do Título em Cartório"},
    {28, toRetornoDebitoTarifas, u"28-Débito de tarifas/custas"},
    {29, toRetornoOcorrenciasDoSacado, u"29-Ocorrências do Pagador"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, u"30-Alteração de Outros Dados Rejeitados"},
    {35, toRetornoDesagendamentoDebitoAutomatico, u"35-Desagendamento do débito automático"},
    {73, toRetornoConfirmacaoRecebPedidoNegativacao, u"73-Confirmação Recebimento Pedido de Negativação"},
};

// The first row of the family's column, then of the common one, that matches.
template <class Igual>
const Linha* Procura(TZuvoLayoutRemessa familia, Igual igual) {
  const std::span<const Linha> propria = familia == c240 ? std::span<const Linha>(kRetorno240) : kRetorno400;
  for (std::span<const Linha> coluna : {propria, std::span<const Linha>(kRetornoComum)})
    for (const Linha& l : coluna)
      if (igual(l)) return &l;
  return nullptr;
}

// Every code of 0-99 gives the kind of its row (toRetornoOutrasOcorrencias without one), and every
// kind of the enumeration gives the code and description of its first row ("02" and its text
// without one): a swapped kind, code or description, a moved or an extra row fails here.
TEST(BradescoTabelas, OcorrenciasDeRetornoLinhaALinha) {
  CenarioBradesco c;
  TZuvoBanco& banco = c.boleto.Banco();
  for (TZuvoLayoutRemessa familia : {c240, c400}) {
    c.boleto.SetLayoutRemessa(familia);
    SCOPED_TRACE(familia == c240 ? "CNAB 240" : "CNAB 400");
    for (int codigo = 0; codigo <= 99; ++codigo) {
      const Linha* l = Procura(familia, [codigo](const Linha& x) { return x.codigo == codigo; });
      EXPECT_EQ(banco.CodOcorrenciaToTipo(codigo), l ? l->tipo : toRetornoOutrasOcorrencias) << codigo;
    }
    for (size_t i = 0; i < kEnumCount<TZuvoTipoOcorrencia>; ++i) {
      const auto tipo = static_cast<TZuvoTipoOcorrencia>(i);
      const Linha* l = Procura(familia, [tipo](const Linha& x) { return x.tipo == tipo; });
      const Linha* registro = Procura(familia, [](const Linha& x) { return x.codigo == 2; });
      if (!l) l = registro;
      EXPECT_EQ(banco.TipoOcorrenciaToCod(tipo), IntToStrZero(l->codigo, 2)) << ToUtf8(EnumName(tipo));
      EXPECT_EQ(banco.TipoOcorrenciaToDescricao(tipo), l->descricao) << ToUtf8(EnumName(tipo));
    }
  }
}

TEST(BradescoTabelas, CodigoDesconhecidoEOutrasOcorrencias) {
  CenarioBradesco c;
  for (TZuvoLayoutRemessa familia : {c240, c400}) {
    c.boleto.SetLayoutRemessa(familia);
    EXPECT_EQ(c.boleto.Banco().CodOcorrenciaToTipo(99), toRetornoOutrasOcorrencias);
    // Past the codes of two digits, none is read as the code of its last digits.
    for (int codigo : {100, 106, 202, -6, INT32_MAX})
      EXPECT_EQ(c.boleto.Banco().CodOcorrenciaToTipo(codigo), toRetornoOutrasOcorrencias) << codigo;
    EXPECT_EQ(c.boleto.Banco().TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), u"02");
    EXPECT_EQ(c.boleto.Banco().TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), u"02-Entrada Confirmada");
  }
  // A kind of the other family's column only falls back the same way.
  c.boleto.SetLayoutRemessa(c240);
  EXPECT_EQ(c.boleto.Banco().TipoOcorrenciaToCod(toRetornoLiquidadoEmCartorio), u"02");
}

// The occurrence code of a return line is read as a number whatever its form: two digits as they
// stand, blanks around it, a sign or a leading zero more give the same kind; letters, a negative
// number or units just outside the digits give none of the table's.
TEST(BradescoTabelas, CodigoDeOcorrenciaDoArquivoEmQualquerForma) {
  CenarioBradesco c;
  c.boleto.SetLayoutRemessa(c400);
  TZuvoTitulo& titulo = c.boleto.CriarTituloNaLista();
  const struct {
    std::u16string_view codigo;
    TZuvoTipoOcorrencia tipo;
  } casos[] = {
      {u"06", toRetornoLiquidado},          {u"6", toRetornoLiquidado},           {u" 6", toRetornoLiquidado},
      {u"6 ", toRetornoLiquidado},          {u"+6", toRetornoLiquidado},          {u"006", toRetornoLiquidado},
      {u"-6", toRetornoOutrasOcorrencias},  {u"0A", toRetornoOutrasOcorrencias},  {u"A6", toRetornoOutrasOcorrencias},
      {u"/6", toRetornoOutrasOcorrencias},  {u"6:", toRetornoOutrasOcorrencias},  {u"", toRetornoOutrasOcorrencias},
  };
  for (const auto& caso : casos) {
    c.boleto.Banco().BancoClass().DefineOcorrenciaRetorno(titulo, caso.codigo);
    EXPECT_EQ(titulo.OcorrenciaOriginal().Tipo(), caso.tipo) << ToUtf8(std::u16string(caso.codigo));
  }
}

TEST(BradescoTabelas, SustacaoDeProtestoTemCodigoProprioNoCnab240) {
  CenarioBradesco c;
  c.boleto.SetLayoutRemessa(c240);
  EXPECT_EQ(c.boleto.Banco().TipoOcorrenciaToCod(toRetornoRecebimentoInstrucaoSustarProtesto), u"46");
  EXPECT_EQ(c.boleto.Banco().CodOcorrenciaToTipo(20), toRetornoRecebimentoInstrucaoSustarProtesto);
  c.boleto.SetLayoutRemessa(c400);
  EXPECT_EQ(c.boleto.Banco().TipoOcorrenciaToCod(toRetornoRecebimentoInstrucaoSustarProtesto), u"20");
}

// Every code of both families reads back as itself and is described under its own number, so a
// misplaced row in any column shows here.
TEST(BradescoTabelas, CodigoETipoSaoInversosEDescricaoComecaPeloCodigo) {
  CenarioBradesco c;
  for (TZuvoLayoutRemessa familia : {c240, c400}) {
    c.boleto.SetLayoutRemessa(familia);
    int conhecidos = 0;
    for (int codigo = 0; codigo <= 99; ++codigo) {
      const TZuvoTipoOcorrencia tipo = c.boleto.Banco().CodOcorrenciaToTipo(codigo);
      if (tipo == toRetornoOutrasOcorrencias) continue;
      ++conhecidos;
      const std::u16string cod = c.boleto.Banco().TipoOcorrenciaToCod(tipo);
      if (!(familia == c240 && codigo == 20)) {
        EXPECT_EQ(cod, IntToStrZero(codigo, 2));
      }
      EXPECT_EQ(Copy(c.boleto.Banco().TipoOcorrenciaToDescricao(tipo), 1, 3), cod + u"-") << codigo;
    }
    EXPECT_EQ(conhecidos, familia == c240 ? 30 + 17 : 17 + 17);
  }
}

struct MotivoCaso {
  TZuvoTipoOcorrencia tipo;
  const char16_t* codigo;
  const char16_t* descricao;
};

const MotivoCaso kMotivos[] = {
    {toRetornoRegistroConfirmado, u"P3", u"P3-Chave Pix Inválida"},
    {toRetornoRegistroConfirmado, u"P8",
     u"P8-Alteração Não Permitida - QR CODE concluído, removido pelo PSP ou removido pelo usuário recebedor"},
    {toRetornoLiquidado, u"P3", u"P3 - Outros Motivos"},
    {toRetornoLiquidado, u"99", u"99 - Outros Motivos"},
    {toRetornoLiquidado, u"00", u"00-Titulo pago com dinheiro"},
    {toRetornoRegistroConfirmado, u"00", u"00-Ocorrencia aceita"},
    {toRetornoRegistroConfirmado, u"67", u"67-Débito automático agendado"},
    {toRetornoBaixaRejeitada, u"77", u"70-Transferencia para desconto nao permitido para a carteira"},
    {toRetornoBaixadoViaArquivo, u"10", u"10=Baixa comandada pelo cliente"},
    {toRetornoRegistroRecusado, u"02", u"02-Codigo do registro detalhe invalido"},
    {toRetornoRegistroRecusado, u"09", u"Nosso numero duplicado"},
    {toRetornoRegistroRecusado, u"63", u"Entrada para titulo ja cadastrado"},
    {toRetornoDebitoTarifas, u"02", u"02-Tarifa de permanência título cadastrado"},
    {toRetornoDebitoTarifas, u"13", u"13-Tarifa titulo pago no Bradesco"},
    {toRetornoDebitoTarifas, u"110", u"110-Tarifa reg/pagto Bradesco Expresso"},
    {toRetornoDebitoTarifas, u"11", u"11 - Outros Motivos"},
    {toRetornoComandoRecusado, u"94", u"94-Título Penhorado – Instrução Não Liberada pela Agência"},
    {toRetornoOcorrenciasDoSacado, u"116", u"116-Sacado aceita/reconhece o faturamento"},
    {toRetornoEntradaRejeitaCEPIrregular, u"48", u"48-CEP invalido"},
    {toRetornoOutrasOcorrencias, u"01", u"01 - Outros Motivos"},
    {toRetornoBaixadoInstAgencia, u"00", u"00-Baixado conforme instrucoes na agencia"},
    {toRetornoBaixadoInstAgencia, u"14", u"14-Titulo protestado"},
    {toRetornoBaixadoInstAgencia, u"15", u"15-Titulo excluido"},
    {toRetornoBaixadoInstAgencia, u"16", u"16-Titulo baixado pelo banco por decurso de prazo"},
    {toRetornoBaixadoInstAgencia, u"20", u"20-Titulo baixado e transferido para desconto"},
    {toRetornoBaixadoViaArquivo, u"00", u"00-Ocorrencia aceita"},
    {toRetornoDesagendamentoDebitoAutomatico, u"81", u"81-Tentativas esgotadas, baixado"},
    {toRetornoDesagendamentoDebitoAutomatico, u"82", u"82-Tentativas esgotadas, pendente"},
    {toRetornoDesagendamentoDebitoAutomatico, u"83", u"83-Cancelado pelo Sacado e Mantido Pendente, conforme negociação"},
    {toRetornoDesagendamentoDebitoAutomatico, u"84", u"84-Cancelado pelo sacado e baixado, conforme negociação"},
    {toRetornoLiquidado, u"15", u"15-Titulo pago com cheque"},
    {toRetornoLiquidado, u"42", u"42-Rateio nao efetuado"},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, u"00", u"00-Pago com dinheiro"},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, u"15", u"15-Pago com cheque"},
    {toRetornoLiquidadoEmCartorio, u"00", u"00-Pago com dinheiro"},
    {toRetornoLiquidadoEmCartorio, u"15", u"15-Pago com cheque"},
    {toRetornoOcorrenciasDoSacado, u"78", u"78-Sacado alega que faturamento e indevido"},
    {toRetornoRegistroConfirmado, u"P1", u"P1-Registrado com QR CODE PIX"},
    {toRetornoRegistroConfirmado, u"P2", u"P2-Registrado sem QR CODE PIX"},
    {toRetornoRegistroConfirmado, u"P4", u"P4-Chave Pix sem Cadastro no DICT"},
    {toRetornoRegistroConfirmado, u"P5", u"P5-Chave Pix não Compatível CNPJ/CPF ou Agência/Conta Informada"},
    {toRetornoRegistroConfirmado, u"P6", u"P6-Identificador (TXID) em Duplicidade"},
    {toRetornoRegistroConfirmado, u"P7", u"P7-Identificador (TXID) Inválido ou Não Encontrado"},
};

TEST(BradescoTabelas, MotivosDeRejeicaoPeloCodigoEmTexto) {
  CenarioBradesco c;
  for (const MotivoCaso& caso : kMotivos)
    EXPECT_EQ(c.Banco().CodMotivoRejeicaoToDescricaoTexto(caso.tipo, caso.codigo), caso.descricao)
        << ToUtf8(caso.codigo);
  // The integer form keeps the base's empty answer: CNAB 240 motives stay undescribed.
  EXPECT_EQ(c.boleto.Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, 0), u"");
}

// Which motive codes of each kind have a text of their own, as the bank's table lists them; every
// other code, and every code of a kind without a list, is "<code> - Outros Motivos".
std::vector<int> Faixa(std::initializer_list<int> avulsos, int de, int ate, std::initializer_list<int> depois) {
  std::vector<int> v(avulsos);
  for (int i = de; i <= ate; ++i) v.push_back(i);
  v.insert(v.end(), depois);
  return v;
}

const std::pair<TZuvoTipoOcorrencia, std::vector<int>> kCodigosDeMotivo[] = {
    {toRetornoAlteracaoOutrosDadosRejeitada, {1,  4,  5,  8,  15, 16, 17, 18, 24, 26, 27, 28, 29, 30, 31, 32, 33,
                                              34, 38, 39, 40, 42, 46, 48, 53, 54, 57, 58, 60, 79, 80, 85, 88, 91}},
    {toRetornoBaixadoInstAgencia, {0, 14, 15, 16, 20}},
    {toRetornoBaixadoViaArquivo, {0, 10}},
    {toRetornoBaixaRejeitada, {4, 7, 8, 10, 15, 40, 42, 60, 77, 85}},
    {toRetornoComandoRecusado, {1,  2,  4,  5,  7,  8,  10, 15, 16, 17, 18, 20, 21, 22, 24, 28, 29, 30, 31,
                                33, 34, 36, 38, 39, 40, 41, 42, 45, 46, 47, 48, 50, 53, 60, 85, 86, 94}},
    {toRetornoDebitoTarifas, Faixa({2, 3, 4, 5, 6, 8}, 12, 107, {110})},
    {toRetornoDesagendamentoDebitoAutomatico, {81, 82, 83, 84}},
    {toRetornoEntradaRejeitaCEPIrregular, {48}},
    {toRetornoLiquidado, {0, 15, 42}},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, {0, 15}},
    {toRetornoLiquidadoEmCartorio, {0, 15}},
    {toRetornoOcorrenciasDoSacado, {78, 116}},
    {toRetornoRegistroConfirmado, {0,  1,  4,  15, 17, 21, 24, 38, 39, 43, 45, 46, 47, 48, 50,
                                   53, 54, 67, 68, 69, 70, 71, 72, 73, 75, 76, 86, 89, 90}},
    {toRetornoRegistroRecusado, {2,  3,  4,  5,  7,  8,  9,  10, 13, 16, 18, 20, 21, 22, 24, 28, 38,
                                 44, 45, 46, 47, 48, 50, 63, 65, 66, 68, 69, 70, 71, 72, 73, 74, 75}},
};

TEST(BradescoTabelas, CodigosDeMotivoComTextoProprioPorOcorrencia) {
  CenarioBradesco c;
  for (size_t i = 0; i < kEnumCount<TZuvoTipoOcorrencia>; ++i) {
    const auto tipo = static_cast<TZuvoTipoOcorrencia>(i);
    const std::vector<int>* lista = nullptr;
    for (const auto& [t, codigos] : kCodigosDeMotivo)
      if (t == tipo) lista = &codigos;
    for (int codigo = 0; codigo <= 120; ++codigo) {
      const std::u16string cod = codigo < 100 ? IntToStrZero(codigo, 2) : IntToStr(codigo);
      const bool proprio = lista && std::find(lista->begin(), lista->end(), codigo) != lista->end();
      EXPECT_EQ(c.Banco().CodMotivoRejeicaoToDescricaoTexto(tipo, cod) != cod + u" - Outros Motivos", proprio)
          << ToUtf8(EnumName(tipo)) << " " << codigo;
    }
    // The PIX motives P1-P8 belong to the registration confirmed only.
    for (int p = 0; p <= 9; ++p) {
      const std::u16string cod = u"P" + IntToStr(p);
      const bool proprio = tipo == toRetornoRegistroConfirmado && p >= 1 && p <= 8;
      EXPECT_EQ(c.Banco().CodMotivoRejeicaoToDescricaoTexto(tipo, cod) != cod + u" - Outros Motivos", proprio)
          << ToUtf8(EnumName(tipo)) << " " << ToUtf8(cod);
    }
  }
}

// Each motive row is written under its own code, apart from the bank's known oddities.
TEST(BradescoTabelas, CadaMotivoComecaPeloProprioCodigo) {
  CenarioBradesco c;
  for (TZuvoTipoOcorrencia tipo :
       {toRetornoAlteracaoOutrosDadosRejeitada, toRetornoBaixadoInstAgencia, toRetornoBaixadoViaArquivo,
        toRetornoBaixaRejeitada, toRetornoComandoRecusado, toRetornoDebitoTarifas,
        toRetornoDesagendamentoDebitoAutomatico, toRetornoEntradaRejeitaCEPIrregular, toRetornoLiquidado,
        toRetornoLiquidadoAposBaixaOuNaoRegistro, toRetornoLiquidadoEmCartorio, toRetornoOcorrenciasDoSacado,
        toRetornoRegistroConfirmado, toRetornoRegistroRecusado}) {
    for (int codigo = 0; codigo <= 120; ++codigo) {
      const std::u16string cod = PadLeft(IntToStr(codigo), codigo < 100 ? 2 : 3, u'0');
      const std::u16string d = c.Banco().CodMotivoRejeicaoToDescricaoTexto(tipo, cod);
      if (d == cod + u" - Outros Motivos") continue;
      if (tipo == toRetornoRegistroRecusado && codigo >= 7) continue;
      if (tipo == toRetornoBaixaRejeitada && codigo == 77) continue;
      if (tipo == toRetornoBaixadoViaArquivo && codigo == 10) continue;
      EXPECT_EQ(Copy(d, 1, static_cast<int64_t>(cod.size()) + 1), cod + u"-") << ToUtf8(EnumName(tipo)) << " " << codigo;
    }
  }
}

// The movement tables of the manuals, kind by kind: CNAB 400 "109 a 110 - Identificações de
// Ocorrência", CNAB 240 C004 less what the manual marks "NÃO TRATADO PELO BANCO".
const LinhaInstrucao kRemessa[] = {
    {toRemessaRegistrar, 1, 1},
    {toRemessaBaixar, 2, 2},
    {toRemessaProtestoFinsFalimentares, 3, 3},
    {toRemessaConcederAbatimento, 4, 4},
    {toRemessaCancelarAbatimento, 5, 5},
    {toRemessaAlterarVencimento, 6, 6},
    {toRemessaConcederDesconto, 7, 0},
    {toRemessaAlterarControleParticipante, 22, 7},
    {toRemessaAlterarSeuNumero, 0, 8},
    {toRemessaAlterarNumeroControle, 0, 8},
    {toRemessaProtestar, 9, 9},
    {toRemessaSustarProtestoBaixarTitulo, 10, 18},
    {toRemessaCancelarInstrucaoProtestoBaixa, 10, 18},
    {toRemessaSustarProtestoManterCarteira, 11, 19},
    {toRemessaCancelarInstrucaoProtesto, 11, 19},
    {toRemessaAlterarJurosMora, 12, 0},
    {toRemessaDispensarJuros, 13, 0},
    {toRemessaAlterarMulta, 14, 0},
    {toRemessaDispensarMulta, 15, 0},
    {toRemessaAlterarDesconto, 16, 0},
    {toRemessaAlterarValorAbatimento, 18, 0},
    {toRemessaAlterarValorTitulo, 0, 20},
    {toRemessaAlterarNumeroTituloBeneficiario, 21, 0},
    {toRemessaTransfCessaoCreditoIDProd10, 0, 22},
    {toRemessaAlterarDadosPagador, 23, 0},
    {toRemessaAlterarNomeEnderecoSacado, 23, 0},
    {toRemessaTransferenciaCarteira, 0, 23},
    {toRemessaAlterarDadosSacadorAvalista, 24, 0},
    {toRemessaDevTransferenciaCarteira, 0, 24},
    {toRemessaAlterarOutrosDados, 31, 31},
    {toRemessaOutrasOcorrencias, 0, 31},
    // "Cancelamento da Instrução Automática de Protesto/Negativação": 31 with 9999.
    {toRemessaNaoProtestar, 0, 31},
    {toRemessaAlterarDadosRateioCredito, 33, 0},
    {toRemessaPedidoCancelamentoDadosRateioCredito, 34, 0},
    {toRemessaPedidoDesagendamentoDebietoAutom, 35, 0},
    {toRemessaAlterarEspecieTitulo, 42, 0},
    {toRemessaPedidoNegativacao, 0, 45},
    {toRemessaExcluirNegativacaoBaixar, 0, 46},
    {toRemessaExcluirNegativacaoManterEmCarteira, 0, 47},
    {toRemessaAcertarRateioCredito, 0, 68},
    {toRemessaCancelarRateioCredito, 0, 69},
};

TEST(BradescoTabelas, CodigosDeRemessaLinhaALinha) {
  CenarioBradesco c;
  ConfereInstrucoesLinhaALinha(c.boleto, kRemessa);
}

}  // namespace
}  // namespace tavro::teste
