/*
 * Turns a bank's return motive, given as an occurrence kind plus a numeric code, into the
 * Portuguese text shown for it. One large table serves the Bradesco family, and the other banks
 * are described by what sets them apart from it: short tables of reworded or added rows, or a list
 * of the rows a bank keeps. A lookup tries the bank's own rows first, then falls back step by step
 * to the shared table, and ends in a generic text when no row applies. Money Plus has the longest
 * path, through Uniprime Norte do Paraná's lookup and then the family's. The tables are
 * compile-time constants, so the functions share no changing state and need no call order.
 */
#include "banks/MotivosFamiliaBradesco.h"

#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

namespace {

using enum TZuvoTipoOcorrencia;

// A row is found by kind and code together, since the same number means different things under
// different kinds: 15 is "15-Titulo excluido" under toRetornoBaixadoInstAgencia but "15-Titulo
// pago com cheque" under toRetornoLiquidado. No pair occurs twice, and codes rise within each
// kind, which makes a new row easy to place. The code printed at the start of a text is part of
// the literal and is not derived from the number beside it, so both must be edited together.
// Changing a text here also changes it for the other banks, except where they have a row of their
// own.
constexpr MotivoTipo kMotivos[] = {
    {toRetornoAlteracaoOutrosDadosRejeitada, 1, u"01-Código do Banco inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 4, u"04-Código de ocorrência não permitido para a carteira"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 5, u"05-Código da ocorrência não numérico"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 8, u"08-Nosso número inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 15, u"15-Característica da cobrança incompatível"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 16, u"16-Data de vencimento inválida"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 17, u"17-Data de vencimento anterior à data de emissão"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 18, u"18-Vencimento fora do prazo de operação"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 24, u"24-Data de emissão inválida"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 26, u"26-Código de juros de mora inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 27, u"27-Valor/taxa de juros de mora inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 28, u"28-Código de desconto inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 29, u"29-Valor do desconto maior/igual ao valor do título"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 30, u"30-Desconto a conceder não confere"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 31, u"31-Concessão de desconto já existente (desconto anterior)"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 32, u"32-Valor do IOF inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 33, u"33-Valor do abatimento inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 34, u"34-Valor do abatimento maior/igual ao valor do título"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 38, u"38-Prazo para protesto/negativação inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 39, u"39-Pedido de protesto/negativação não permitido para o título"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 40, u"40-Título com ordem/pedido de protesto/negativação emitido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 42, u"42-Código para baixa/devolução inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 46, u"46-Tipo/número de inscrição do sacado inválidos"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 48, u"48-CEP inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 53, u"53-Tipo/número de inscrição do sacador/avalista inválidos"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 54, u"54-Sacador/avalista não informado"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 57, u"57-Código da multa inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 58, u"58-Data da multa inválida"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 60, u"60-Movimento para título não cadastrado"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 79, u"79-Data de juros de mora inválida"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 80, u"80-Data do desconto inválida"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 85, u"85-Título com pagamento vinculado"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 88, u"88-E-mail sacado não lido no prazo de 5 dias"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 91, u"91-E-mail sacado não recebido"},

    {toRetornoBaixadoInstAgencia, 0, u"00-Baixado conforme instrucoes na agencia"},
    {toRetornoBaixadoInstAgencia, 14, u"14-Titulo protestado"},
    {toRetornoBaixadoInstAgencia, 15, u"15-Titulo excluido"},
    {toRetornoBaixadoInstAgencia, 16, u"16-Titulo baixado pelo banco por decurso de prazo"},
    {toRetornoBaixadoInstAgencia, 20, u"20-Titulo baixado e transferido para desconto"},

    {toRetornoBaixadoViaArquivo, 0, u"00-Ocorrencia aceita"},
    {toRetornoBaixadoViaArquivo, 10, u"10=Baixa comandada pelo cliente"},

    {toRetornoBaixaRejeitada, 4, u"04-Codigo de ocorrencia nao permitido para a carteira"},
    {toRetornoBaixaRejeitada, 7, u"07-Agencia\\Conta\\Digito invalidos"},
    {toRetornoBaixaRejeitada, 8, u"08-Nosso numero invalido"},
    {toRetornoBaixaRejeitada, 10, u"10-Carteira invalida"},
    {toRetornoBaixaRejeitada, 15, u"15-Carteira\\Agencia\\Conta\\NossoNumero invalidos"},
    {toRetornoBaixaRejeitada, 40, u"40-Titulo com ordem de protesto emitido"},
    {toRetornoBaixaRejeitada, 42, u"42-Codigo para baixa/devolucao via Telebradesco invalido"},
    {toRetornoBaixaRejeitada, 60, u"60-Movimento para titulo nao cadastrado"},
    // The bank's table gives code 77 the text of 70.
    {toRetornoBaixaRejeitada, 77, u"70-Transferencia para desconto nao permitido para a carteira"},
    {toRetornoBaixaRejeitada, 85, u"85-Titulo com pagamento vinculado"},

    {toRetornoComandoRecusado, 1, u"01-Código do Banco inválido"},
    {toRetornoComandoRecusado, 2, u"02-Código do registro detalhe inválido"},
    {toRetornoComandoRecusado, 4, u"04-Código de ocorrência não permitido para a carteira"},
    {toRetornoComandoRecusado, 5, u"05-Código de ocorrência não numérico"},
    {toRetornoComandoRecusado, 7, u"07-Agência/conta/dígito inválidos"},
    {toRetornoComandoRecusado, 8, u"08-Nosso número inválido"},
    {toRetornoComandoRecusado, 10, u"10-Carteira inválida"},
    {toRetornoComandoRecusado, 15, u"15-Características da cobrança incompatíveis"},
    {toRetornoComandoRecusado, 16, u"16-Data de vencimento inválida"},
    {toRetornoComandoRecusado, 17, u"17-Data de vencimento anterior à data de emissão"},
    {toRetornoComandoRecusado, 18, u"18-Vencimento fora do prazo de operação"},
    {toRetornoComandoRecusado, 20, u"20-Valor do título inválido"},
    {toRetornoComandoRecusado, 21, u"21-Espécie do título inválida"},
    {toRetornoComandoRecusado, 22, u"22-Espécie não permitida para a carteira"},
    {toRetornoComandoRecusado, 24, u"24-Data de emissão inválida"},
    {toRetornoComandoRecusado, 28, u"28-Código de desconto via Telebradesco inválido"},
    {toRetornoComandoRecusado, 29, u"29-Valor do desconto maior/igual ao valor do título"},
    {toRetornoComandoRecusado, 30, u"30-Desconto a conceder não confere"},
    {toRetornoComandoRecusado, 31, u"31-Concessão de desconto - já existe desconto anterior"},
    {toRetornoComandoRecusado, 33, u"33-Valor do abatimento inválido"},
    {toRetornoComandoRecusado, 34, u"34-Valor do abatimento maior/igual ao valor do título"},
    {toRetornoComandoRecusado, 36, u"36-Concessão de abatimento - já existe abatimento anterior"},
    {toRetornoComandoRecusado, 38, u"38-Prazo para protesto/negativação inválido"},
    {toRetornoComandoRecusado, 39, u"39-Pedido de protesto/negativação não permitido para o título"},
    {toRetornoComandoRecusado, 40, u"40-Título com ordem/pedido de protesto/negativação emitido"},
    {toRetornoComandoRecusado, 41, u"41-Pedido de sustação/exclusão para título sem instrução de protesto/negativação"},
    {toRetornoComandoRecusado, 42, u"42-Código para baixa/devolução inválido"},
    {toRetornoComandoRecusado, 45, u"45-Nome do sacado não informado"},
    {toRetornoComandoRecusado, 46, u"46-Tipo/número de inscrição do sacado inválidos"},
    {toRetornoComandoRecusado, 47, u"47-Endereço do sacado não informado"},
    {toRetornoComandoRecusado, 48, u"48-CEP inválido"},
    {toRetornoComandoRecusado, 50, u"50-CEP referente a um Banco correspondente"},
    {toRetornoComandoRecusado, 53, u"53-Tipo de inscrição do sacador/avalista inválido"},
    {toRetornoComandoRecusado, 60, u"60-Movimento para título não cadastrado"},
    {toRetornoComandoRecusado, 85, u"85-Título com pagamento vinculado"},
    {toRetornoComandoRecusado, 86, u"86-Seu número inválido"},
    {toRetornoComandoRecusado, 94, u"94-Título Penhorado – Instrução Não Liberada pela Agência"},

    {toRetornoDebitoTarifas, 2, u"02-Tarifa de permanência título cadastrado"},
    {toRetornoDebitoTarifas, 3, u"03-Tarifa de sustacao/exclusao de negativacao"},
    {toRetornoDebitoTarifas, 4, u"04-Tarifa de protesto/inclusao de negativacao"},
    {toRetornoDebitoTarifas, 5, u"05-Tarifa de outras instrucoes"},
    {toRetornoDebitoTarifas, 6, u"06-Tarifa de outras ocorrencias"},
    {toRetornoDebitoTarifas, 8, u"08-Custas de protesto"},
    {toRetornoDebitoTarifas, 12, u"12-Tarifa de registro"},
    {toRetornoDebitoTarifas, 13, u"13-Tarifa titulo pago no Bradesco"},
    {toRetornoDebitoTarifas, 14, u"14-Tarifa titulo pago compensacao"},
    {toRetornoDebitoTarifas, 15, u"15-Tarifa titulo baixado nao pago"},
    {toRetornoDebitoTarifas, 16, u"16-Tarifa alteracao de vencimento"},
    {toRetornoDebitoTarifas, 17, u"17-Tarifa concessao de abatimento"},
    {toRetornoDebitoTarifas, 18, u"18-Tarifa cancelamento de abatimento"},
    {toRetornoDebitoTarifas, 19, u"19-Tarifa concessao de desconto"},
    {toRetornoDebitoTarifas, 20, u"20-Tarifa cancelamento de desconto"},
    {toRetornoDebitoTarifas, 21, u"21-Tarifa titulo pago CICS"},
    {toRetornoDebitoTarifas, 22, u"22-Tarifa titulo pago Internet"},
    {toRetornoDebitoTarifas, 23, u"23-Tarifa titulo pago terminal gerencial servicos"},
    {toRetornoDebitoTarifas, 24, u"24-Tarifa titulo pago Pag-Contas"},
    {toRetornoDebitoTarifas, 25, u"25-Tarifa titulo pago Fone Facil"},
    {toRetornoDebitoTarifas, 26, u"26-Tarifa titulo debito postagem"},
    {toRetornoDebitoTarifas, 27, u"27-Tarifa impressao de titulos pendentes"},
    {toRetornoDebitoTarifas, 28, u"28-Tarifa titulo pago BDN"},
    {toRetornoDebitoTarifas, 29, u"29-Tarifa titulo pago terminal multi funcao"},
    {toRetornoDebitoTarifas, 30, u"30-Impressao de titulos baixados"},
    {toRetornoDebitoTarifas, 31, u"31-Impressao de titulos pagos"},
    {toRetornoDebitoTarifas, 32, u"32-Tarifa titulo pago Pagfor"},
    {toRetornoDebitoTarifas, 33, u"33-Tarifa reg/pagto guiche caixa"},
    {toRetornoDebitoTarifas, 34, u"34-Tarifa titulo pago retaguarda"},
    {toRetornoDebitoTarifas, 35, u"35-Tarifa titulo pago subcentro"},
    {toRetornoDebitoTarifas, 36, u"36-Tarifa titulo pago cartao de credito"},
    {toRetornoDebitoTarifas, 37, u"37-Tarifa titulo pago compensacao eletronica"},
    {toRetornoDebitoTarifas, 38, u"38-Tarifa titulo baixado pago em cartorio"},
    {toRetornoDebitoTarifas, 39, u"39-Tarifa titulo baixado acerto banco"},
    {toRetornoDebitoTarifas, 40, u"40-Baixa registro em duplicidade"},
    {toRetornoDebitoTarifas, 41, u"41-Tarifa titulo baixado decurso de prazo"},
    {toRetornoDebitoTarifas, 42, u"42-Tarifa titulo baixado judicialmente"},
    {toRetornoDebitoTarifas, 43, u"43-Tarifa titulo baixado via remessa"},
    {toRetornoDebitoTarifas, 44, u"44-Tarifa titulo baixado rastreamento"},
    {toRetornoDebitoTarifas, 45, u"45-Tarifa titulo baixado conforme pedido"},
    {toRetornoDebitoTarifas, 46, u"46-Tarifa titulo baixado protestado"},
    {toRetornoDebitoTarifas, 47, u"47-Tarifa titulo baixado para devolucao"},
    {toRetornoDebitoTarifas, 48, u"48-Tarifa titulo baixado franco pagamento"},
    {toRetornoDebitoTarifas, 49, u"49-Tarifa titulo baixado sustado/retirado de cartorio"},
    {toRetornoDebitoTarifas, 50, u"50-Tarifa titulo baixado sustado sem remessa a cartorio"},
    {toRetornoDebitoTarifas, 51, u"51-Tarifa titulo transferido para desconto"},
    {toRetornoDebitoTarifas, 52, u"52-Cobrado baixa manual"},
    {toRetornoDebitoTarifas, 53, u"53-Baixa por acerto cliente"},
    {toRetornoDebitoTarifas, 54, u"54-Tarifa baixa por contabilidade"},
    {toRetornoDebitoTarifas, 55, u"55-Tarifa tentativa de debito automatico"},
    {toRetornoDebitoTarifas, 56, u"56-Tarifa credito online"},
    {toRetornoDebitoTarifas, 57, u"57-Tarifa de registro e pagamento"},
    {toRetornoDebitoTarifas, 58, u"58-Tarifa emissao papeleta"},
    {toRetornoDebitoTarifas, 59, u"59-Tarifa fornecimento papeleta semi preenchida"},
    {toRetornoDebitoTarifas, 60, u"60-Acondicionador de papeletas (RPB)"},
    {toRetornoDebitoTarifas, 61, u"61-Acondicionador de papeletas (RPB) personalizado"},
    {toRetornoDebitoTarifas, 62, u"62-Papeleta formulario branco"},
    {toRetornoDebitoTarifas, 63, u"63-Formulario A4 serrilhado"},
    {toRetornoDebitoTarifas, 64, u"64-Fornecimento de software de transmissao"},
    {toRetornoDebitoTarifas, 65, u"65-Fornecimento de software de consulta"},
    {toRetornoDebitoTarifas, 66, u"66-Fornecimento micro completo"},
    {toRetornoDebitoTarifas, 67, u"67-Fornecimento modem"},
    {toRetornoDebitoTarifas, 68, u"68-Fornecimento de maquinas oticas"},
    {toRetornoDebitoTarifas, 69, u"69-Fornecimento de impressoras"},
    {toRetornoDebitoTarifas, 70, u"70-Reativacao de titulo"},
    {toRetornoDebitoTarifas, 71, u"71-Alteracao de produto negociado"},
    {toRetornoDebitoTarifas, 72, u"72-Tarifa emissao de contra recibo"},
    {toRetornoDebitoTarifas, 73, u"73-Tarifa emissao 2a via papeleta"},
    {toRetornoDebitoTarifas, 74, u"74-Tarifa regravacao arquivo retorno"},
    {toRetornoDebitoTarifas, 75, u"75-Arquivo de titulos a vencer mensal"},
    {toRetornoDebitoTarifas, 76, u"76-Listagem auxiliar de credito"},
    {toRetornoDebitoTarifas, 77, u"77-Tarifa cadastro cartela instrucao permanente"},
    {toRetornoDebitoTarifas, 78, u"78-Canalizacao de credito"},
    {toRetornoDebitoTarifas, 79, u"79-Cadastro de mensagem fixa"},
    {toRetornoDebitoTarifas, 80, u"80-Tarifa reapresentacao automatica titulo"},
    {toRetornoDebitoTarifas, 81, u"81-Tarifa registro titulo debito automatico"},
    {toRetornoDebitoTarifas, 82, u"82-Tarifa rateio de credito"},
    {toRetornoDebitoTarifas, 83, u"83-Tarifa de servico de cobranca"},
    {toRetornoDebitoTarifas, 84, u"84-Tarifa de servico de cobranca"},
    {toRetornoDebitoTarifas, 85, u"85-Tarifa de servico de cobranca"},
    {toRetornoDebitoTarifas, 86, u"86-Tarifa de servico de cobranca"},
    {toRetornoDebitoTarifas, 87, u"87-Tarifa de servico de cobranca"},
    {toRetornoDebitoTarifas, 88, u"88-Tarifa de servico de cobranca"},
    {toRetornoDebitoTarifas, 89, u"89-Tarifa de servico de cobranca"},
    {toRetornoDebitoTarifas, 90, u"90-Tarifa de servico de cobranca"},
    {toRetornoDebitoTarifas, 91, u"91-Tarifa de servico de cobranca"},
    {toRetornoDebitoTarifas, 92, u"92-Tarifa de servico de cobranca"},
    {toRetornoDebitoTarifas, 93, u"93-Tarifa de servico de cobranca"},
    {toRetornoDebitoTarifas, 94, u"94-Tarifa de servico de cobranca"},
    {toRetornoDebitoTarifas, 95, u"95-Tarifa de servico de cobranca"},
    {toRetornoDebitoTarifas, 96, u"96-Tarifa de servico de cobranca"},
    {toRetornoDebitoTarifas, 97, u"97-Tarifa de servico de cobranca"},
    {toRetornoDebitoTarifas, 98, u"98-Tarifa de servico de cobranca"},
    {toRetornoDebitoTarifas, 99, u"99-Tarifa de servico de cobranca"},
    {toRetornoDebitoTarifas, 100, u"100-Tarifa de servico de cobranca"},
    {toRetornoDebitoTarifas, 101, u"101-Tarifa de servico de cobranca"},
    {toRetornoDebitoTarifas, 102, u"102-Tarifa de servico de cobranca"},
    {toRetornoDebitoTarifas, 103, u"103-Tarifa de servico de cobranca"},
    {toRetornoDebitoTarifas, 104, u"104-Tarifa de servico de cobranca"},
    {toRetornoDebitoTarifas, 105, u"105-Tarifa de servico de cobranca"},
    {toRetornoDebitoTarifas, 106, u"106-Tarifa de servico de cobranca"},
    {toRetornoDebitoTarifas, 107, u"107-Tarifa de servico de cobranca"},
    {toRetornoDebitoTarifas, 110, u"110-Tarifa reg/pagto Bradesco Expresso"},

    {toRetornoDesagendamentoDebitoAutomatico, 81, u"81-Tentativas esgotadas, baixado"},
    {toRetornoDesagendamentoDebitoAutomatico, 82, u"82-Tentativas esgotadas, pendente"},
    {toRetornoDesagendamentoDebitoAutomatico, 83, u"83-Cancelado pelo Sacado e Mantido Pendente, conforme negociação"},
    {toRetornoDesagendamentoDebitoAutomatico, 84, u"84-Cancelado pelo sacado e baixado, conforme negociação"},

    {toRetornoEntradaRejeitaCEPIrregular, 48, u"48-CEP invalido"},

    {toRetornoLiquidado, 0, u"00-Titulo pago com dinheiro"},
    {toRetornoLiquidado, 15, u"15-Titulo pago com cheque"},
    {toRetornoLiquidado, 42, u"42-Rateio nao efetuado"},

    {toRetornoLiquidadoAposBaixaOuNaoRegistro, 0, u"00-Pago com dinheiro"},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, 15, u"15-Pago com cheque"},

    {toRetornoLiquidadoEmCartorio, 0, u"00-Pago com dinheiro"},
    {toRetornoLiquidadoEmCartorio, 15, u"15-Pago com cheque"},

    {toRetornoOcorrenciasDoSacado, 78, u"78-Sacado alega que faturamento e indevido"},
    {toRetornoOcorrenciasDoSacado, 116, u"116-Sacado aceita/reconhece o faturamento"},

    {toRetornoRegistroConfirmado, 0, u"00-Ocorrencia aceita"},
    {toRetornoRegistroConfirmado, 1, u"01-Codigo do Banco invalido"},
    {toRetornoRegistroConfirmado, 4, u"04-Cod. movimentacao nao permitido p/ a carteira"},
    {toRetornoRegistroConfirmado, 15, u"15-Caracteristicas da cobranca incompativeis"},
    {toRetornoRegistroConfirmado, 17, u"17-Data de vencimento anterior a data de emissao"},
    {toRetornoRegistroConfirmado, 21, u"21-Especie do titulo invalido"},
    {toRetornoRegistroConfirmado, 24, u"24-Data da emissao invalida"},
    {toRetornoRegistroConfirmado, 38, u"38-Prazo para protesto/negativacao invalido"},
    {toRetornoRegistroConfirmado, 39, u"39-Pedido para protesto/negativacao nao permitido para o titulo"},
    {toRetornoRegistroConfirmado, 43, u"43-Prazo para baixa e devolucao invalido"},
    {toRetornoRegistroConfirmado, 45, u"45-Nome do sacado invalido"},
    {toRetornoRegistroConfirmado, 46, u"46-Tipo/numero de inscricao do sacado invalidos"},
    {toRetornoRegistroConfirmado, 47, u"47-Endereco do sacado nao informado"},
    {toRetornoRegistroConfirmado, 48, u"48-CEP invalido"},
    {toRetornoRegistroConfirmado, 50, u"50-CEP referente a Banco correspondente"},
    {toRetornoRegistroConfirmado, 53, u"53-Tipo/numero de inscricao do sacado/avalista invalidos"},
    {toRetornoRegistroConfirmado, 54, u"54-Sacador/avalista nao informado"},
    {toRetornoRegistroConfirmado, 67, u"67-Débito automático agendado"},
    {toRetornoRegistroConfirmado, 68, u"68-Debito nao agendado - erro nos dados de remessa"},
    {toRetornoRegistroConfirmado, 69, u"69-Debito nao agendado - Sacado nao consta no cadastro de autorizante"},
    {toRetornoRegistroConfirmado, 70, u"70-Debito nao agendado - Cedente nao autorizado pelo sacado"},
    {toRetornoRegistroConfirmado, 71, u"71-Debito nao agendado - Cedente nao participa do debito automatico"},
    {toRetornoRegistroConfirmado, 72, u"72-Debito nao agendado - Codigo de moeda diferente de R$"},
    {toRetornoRegistroConfirmado, 73, u"73-Debito nao agendado - Data de vencimento invalida/vencida"},
    {toRetornoRegistroConfirmado, 75, u"75-Debito nao agendado - Tipo do numero de inscricao do debitado invalido"},
    {toRetornoRegistroConfirmado, 86, u"86-Seu numero do documento invalido"},
    {toRetornoRegistroConfirmado, 89, u"89-Email sacado nao enviado - titulo com debito automatico"},
    {toRetornoRegistroConfirmado, 90, u"90-Email sacado nao enviado - titulo de cobranca sem registro"},

    // From code 07 on this kind's texts carry no code in front, as the bank's table has them.
    {toRetornoRegistroRecusado, 2, u"02-Codigo do registro detalhe invalido"},
    {toRetornoRegistroRecusado, 3, u"03-Codigo da ocorrencia invalida"},
    {toRetornoRegistroRecusado, 4, u"04-Codigo de ocorrencia nao permitida para a carteira"},
    {toRetornoRegistroRecusado, 5, u"05-Codigo de ocorrencia nao numerico"},
    {toRetornoRegistroRecusado, 7, u"Agencia\\Conta\\Digito invalido"},
    {toRetornoRegistroRecusado, 8, u"Nosso numero invalido"},
    {toRetornoRegistroRecusado, 9, u"Nosso numero duplicado"},
    {toRetornoRegistroRecusado, 10, u"Carteira invalida"},
    {toRetornoRegistroRecusado, 13, u"Identificacao da emissao do bloqueto invalida"},
    {toRetornoRegistroRecusado, 16, u"Data de vencimento invalida"},
    {toRetornoRegistroRecusado, 18, u"Vencimento fora do prazo de operacao"},
    {toRetornoRegistroRecusado, 20, u"Valor do titulo invalido"},
    {toRetornoRegistroRecusado, 21, u"Especie do titulo invalida"},
    {toRetornoRegistroRecusado, 22, u"Especie nao permitida para a carteira"},
    {toRetornoRegistroRecusado, 24, u"Data de emissao invalida"},
    {toRetornoRegistroRecusado, 28, u"Codigo do desconto invalido"},
    {toRetornoRegistroRecusado, 38, u"Prazo para protesto/negativacao invalido"},
    {toRetornoRegistroRecusado, 44, u"Agencia cedente nao prevista"},
    {toRetornoRegistroRecusado, 45, u"Nome do sacado nao informado"},
    {toRetornoRegistroRecusado, 46, u"Tipo/numero de inscricao do sacado invalidos"},
    {toRetornoRegistroRecusado, 47, u"Endereco do sacado nao informado"},
    {toRetornoRegistroRecusado, 48, u"CEP invalido"},
    {toRetornoRegistroRecusado, 50, u"CEP irregular - Banco correspondente"},
    {toRetornoRegistroRecusado, 63, u"Entrada para titulo ja cadastrado"},
    {toRetornoRegistroRecusado, 65, u"Limite excedido"},
    {toRetornoRegistroRecusado, 66, u"Numero autorizacao inexistente"},
    {toRetornoRegistroRecusado, 68, u"Debito nao agendado - erro nos dados de remessa"},
    {toRetornoRegistroRecusado, 69, u"Debito nao agendado - Sacado nao consta no cadastro de autorizante"},
    {toRetornoRegistroRecusado, 70, u"Debito nao agendado - Cedente nao autorizado pelo sacado"},
    {toRetornoRegistroRecusado, 71, u"Debito nao agendado - Cedente nao participa do debito automatico"},
    {toRetornoRegistroRecusado, 72, u"Debito nao agendado - Codigo de moeda diferente de R$"},
    {toRetornoRegistroRecusado, 73, u"Debito nao agendado - Data de vencimento invalida"},
    {toRetornoRegistroRecusado, 74, u"Debito nao agendado - Conforme seu pedido titulo nao registrado"},
    {toRetornoRegistroRecusado, 75, u"Debito nao agendado - Tipo de numero de inscricao de debitado invalido"},
};

// Where Uniprime words a row its own way; every other row is the table's.
constexpr MotivoTipo kMotivosUniprime[] = {
    {toRetornoBaixaRejeitada, 42, u"42-Codigo para baixa/devolucao invalido"},
    {toRetornoComandoRecusado, 28, u"28-Código de desconto inválido"},
    {toRetornoDebitoTarifas, 13, u"13-Tarifa titulo pago no Uniprime"},
    {toRetornoDebitoTarifas, 110, u"110-Tarifa reg/pagto Uniprime"},
};

// Where Uniprime Norte do Paraná words or numbers a row its own way; every other row is the table's.
constexpr MotivoTipo kMotivosUniprimeNortePR[] = {
    {toRetornoAlteracaoOutrosDadosRejeitada, 85, u"85-Título com Pagamento Vinculado."},
    {toRetornoBaixaRejeitada, 70, u"70-Transferencia para desconto nao permitido para a carteira"},
    {toRetornoDebitoTarifas, 13, u"13-Tarifa titulo pago no banco cedente"},
    {toRetornoDebitoTarifas, 85, u"85-Sem uso"},
    {toRetornoRegistroConfirmado, 27, u"27-Valor/taxa de juros mora inválido"},
    {toRetornoRegistroRecusado, 13, u"Idetificacao da emissao do boleto invalida"},
    {toRetornoRegistroRecusado, 45, u"Nome do pagador nao informado"},
};

// Money Plus departs from Uniprime Norte do Paraná's variant in these rows.
constexpr MotivoTipo kMotivosMoneyPlus[] = {
    {toRetornoDebitoTarifas, 13, u"13-Tarifa titulo pago no Bradesco"},
    {toRetornoRegistroConfirmado, 76,
     u"76-Pagador Eletrônico DDA (NOVO)- Esse motivo somente será disponibilizado no arquivo retorno para as "
     u"empresas cadastradas nessa condição"},
    {toRetornoRegistroRecusado, 45, u"Nome cedente nao informado"},
};

// The rows the Bradesco-SICOOB variant keeps, each with the table's text except the one below.
constexpr CodigoTipo kLinhasBradescoSICOOB[] = {
    {1, toRetornoAlteracaoOutrosDadosRejeitada}, {4, toRetornoAlteracaoOutrosDadosRejeitada},
    {5, toRetornoAlteracaoOutrosDadosRejeitada}, {8, toRetornoAlteracaoOutrosDadosRejeitada},
    {15, toRetornoAlteracaoOutrosDadosRejeitada}, {16, toRetornoAlteracaoOutrosDadosRejeitada},
    {17, toRetornoAlteracaoOutrosDadosRejeitada}, {18, toRetornoAlteracaoOutrosDadosRejeitada},
    {24, toRetornoAlteracaoOutrosDadosRejeitada}, {29, toRetornoAlteracaoOutrosDadosRejeitada},
    {30, toRetornoAlteracaoOutrosDadosRejeitada}, {31, toRetornoAlteracaoOutrosDadosRejeitada},
    {33, toRetornoAlteracaoOutrosDadosRejeitada}, {34, toRetornoAlteracaoOutrosDadosRejeitada},
    {38, toRetornoAlteracaoOutrosDadosRejeitada}, {39, toRetornoAlteracaoOutrosDadosRejeitada},
    {40, toRetornoAlteracaoOutrosDadosRejeitada}, {42, toRetornoAlteracaoOutrosDadosRejeitada},
    {60, toRetornoAlteracaoOutrosDadosRejeitada}, {85, toRetornoAlteracaoOutrosDadosRejeitada},

    {0, toRetornoBaixadoInstAgencia}, {14, toRetornoBaixadoInstAgencia}, {15, toRetornoBaixadoInstAgencia},

    {10, toRetornoBaixadoViaArquivo},

    {4, toRetornoBaixaRejeitada}, {7, toRetornoBaixaRejeitada}, {8, toRetornoBaixaRejeitada},
    {10, toRetornoBaixaRejeitada}, {15, toRetornoBaixaRejeitada}, {40, toRetornoBaixaRejeitada},
    {42, toRetornoBaixaRejeitada}, {60, toRetornoBaixaRejeitada}, {77, toRetornoBaixaRejeitada},
    {85, toRetornoBaixaRejeitada},

    {1, toRetornoComandoRecusado}, {2, toRetornoComandoRecusado}, {4, toRetornoComandoRecusado},
    {5, toRetornoComandoRecusado}, {7, toRetornoComandoRecusado}, {8, toRetornoComandoRecusado},
    {10, toRetornoComandoRecusado}, {15, toRetornoComandoRecusado}, {16, toRetornoComandoRecusado},
    {17, toRetornoComandoRecusado}, {18, toRetornoComandoRecusado}, {20, toRetornoComandoRecusado},
    {21, toRetornoComandoRecusado}, {22, toRetornoComandoRecusado}, {24, toRetornoComandoRecusado},
    {28, toRetornoComandoRecusado}, {29, toRetornoComandoRecusado}, {30, toRetornoComandoRecusado},
    {31, toRetornoComandoRecusado}, {33, toRetornoComandoRecusado}, {34, toRetornoComandoRecusado},
    {36, toRetornoComandoRecusado}, {38, toRetornoComandoRecusado}, {39, toRetornoComandoRecusado},
    {40, toRetornoComandoRecusado}, {41, toRetornoComandoRecusado}, {42, toRetornoComandoRecusado},
    {45, toRetornoComandoRecusado}, {46, toRetornoComandoRecusado}, {47, toRetornoComandoRecusado},
    {48, toRetornoComandoRecusado}, {50, toRetornoComandoRecusado}, {53, toRetornoComandoRecusado},
    {60, toRetornoComandoRecusado}, {85, toRetornoComandoRecusado}, {86, toRetornoComandoRecusado},

    {3, toRetornoDebitoTarifas}, {4, toRetornoDebitoTarifas}, {8, toRetornoDebitoTarifas},

    {81, toRetornoDesagendamentoDebitoAutomatico}, {82, toRetornoDesagendamentoDebitoAutomatico},

    {48, toRetornoEntradaRejeitaCEPIrregular},

    {0, toRetornoRegistroConfirmado}, {17, toRetornoRegistroConfirmado}, {21, toRetornoRegistroConfirmado},
    {24, toRetornoRegistroConfirmado}, {38, toRetornoRegistroConfirmado}, {39, toRetornoRegistroConfirmado},
    {43, toRetornoRegistroConfirmado}, {45, toRetornoRegistroConfirmado}, {46, toRetornoRegistroConfirmado},
    {47, toRetornoRegistroConfirmado}, {48, toRetornoRegistroConfirmado}, {50, toRetornoRegistroConfirmado},
    {53, toRetornoRegistroConfirmado}, {54, toRetornoRegistroConfirmado}, {67, toRetornoRegistroConfirmado},
    {68, toRetornoRegistroConfirmado}, {69, toRetornoRegistroConfirmado}, {70, toRetornoRegistroConfirmado},
    {71, toRetornoRegistroConfirmado}, {72, toRetornoRegistroConfirmado}, {73, toRetornoRegistroConfirmado},
    {75, toRetornoRegistroConfirmado}, {86, toRetornoRegistroConfirmado},

    {2, toRetornoRegistroRecusado}, {3, toRetornoRegistroRecusado}, {4, toRetornoRegistroRecusado},
    {5, toRetornoRegistroRecusado}, {7, toRetornoRegistroRecusado}, {8, toRetornoRegistroRecusado},
    {9, toRetornoRegistroRecusado}, {10, toRetornoRegistroRecusado}, {16, toRetornoRegistroRecusado},
    {18, toRetornoRegistroRecusado}, {20, toRetornoRegistroRecusado}, {21, toRetornoRegistroRecusado},
    {22, toRetornoRegistroRecusado}, {24, toRetornoRegistroRecusado}, {38, toRetornoRegistroRecusado},
    {44, toRetornoRegistroRecusado}, {50, toRetornoRegistroRecusado}, {63, toRetornoRegistroRecusado},
    {68, toRetornoRegistroRecusado}, {69, toRetornoRegistroRecusado}, {70, toRetornoRegistroRecusado},
    {71, toRetornoRegistroRecusado}, {72, toRetornoRegistroRecusado}, {73, toRetornoRegistroRecusado},
    {74, toRetornoRegistroRecusado}, {75, toRetornoRegistroRecusado},
};

}  // namespace

// Hands out a view of the shared table, not a copy. The array has static storage, so the span
// stays valid for the whole run and the caller has nothing to free. It holds the family's rows
// alone: the differences of Uniprime, Uniprime Norte do Paraná, Money Plus and Bradesco-SICOOB are
// not in it, so code that walks this span sees wording that those banks' own functions may
// replace.
std::span<const MotivoTipo> MotivosFamiliaBradesco() { return kMotivos; }

// Last table lookup in the chain, to which the other banks' functions fall back directly or
// through one another. It consults only the shared table and knows nothing of which bank asked, so
// a bank that must not show a family row has to stop the request before it gets here. A known pair
// gives the table's text as it stands, and an unknown one gives the generic text.
std::u16string DescricaoMotivoFamiliaBradesco(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  // A null pointer means that no row has this kind and code, which is why the pointer itself is
  // the condition. Kind toRetornoDebitoTarifas with code 8 gives "08-Custas de protesto", while
  // the same kind with code 7 has no row and goes on to the next line.
  if (const char16_t* texto = Texto(kMotivos, TipoOcorrencia, CodMotivo)) return ZuvoStr(texto);
  // Reached for a code the table does not list under this kind, even if another kind lists it. For
  // example, 48 is known under toRetornoComandoRecusado, but under toRetornoLiquidado, which has
  // rows only for 0, 15 and 42, it ends here.
  return MotivoSemTexto(CodMotivo);
}

// Lays a few Uniprime wordings over the shared table. Each pair in the Uniprime table also exists
// in the family's, so this bank knows exactly the same codes and differs only in text. A new row
// in the shared table therefore shows up for Uniprime without any change here.
std::u16string DescricaoMotivoUniprime(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  // The bank's own rows must be tried before the family's, because the family has a text for the
  // same pairs and would answer first. With toRetornoComandoRecusado and 28 this gives "28-Código
  // de desconto inválido", where the shared row speaks of a discount code "via Telebradesco".
  if (const char16_t* texto = Texto(kMotivosUniprime, TipoOcorrencia, CodMotivo)) return ZuvoStr(texto);
  // Covers both the rows Uniprime shares unchanged and the codes without any row. The generic text
  // comes from inside the called function, so no separate fallback is needed. With
  // toRetornoBaixaRejeitada, code 42 was answered above, while code 60 takes the family's text
  // here.
  return DescricaoMotivoFamiliaBradesco(TipoOcorrencia, CodMotivo);
}

// Works the other way round from the Uniprime functions: the list names the rows this variant
// keeps, and a pair outside it gets the generic text even when the shared table describes it. A
// row added to the shared table thus stays hidden for this variant until its pair is added to the
// list as well. The texts are not repeated in the list, so a rewording in the shared table reaches
// this variant by itself.
std::u16string DescricaoMotivoBradescoSICOOB(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  // A plain scan from the top that leaves at the first match. The list names no pair twice, so the
  // order of its rows has no effect on the result and they can stay grouped by kind for reading.
  // Its entries put the code first and the kind second, the reverse of the text tables, which
  // matters when a row is copied from one to the other.
  for (const CodigoTipo& linha : kLinhasBradescoSICOOB) {
    // Both parts must agree. Code 16 is listed under toRetornoComandoRecusado, but not under
    // toRetornoBaixadoInstAgencia, so a request for the latter passes over the former's row and
    // runs to the end of the list.
    if (linha.tipo != TipoOcorrencia || linha.codigo != CodMotivo) continue;
    // The one kept row with wording of its own, where the shared table has "00-Baixado conforme
    // instrucoes na agencia". The test sits inside the loop, after the match, so it takes effect
    // only while the pair {0, toRetornoBaixadoInstAgencia} remains in the list. Remove that entry
    // and the request gets the generic text instead. The check must also come before the call
    // below, which would return the shared wording.
    if (TipoOcorrencia == toRetornoBaixadoInstAgencia && CodMotivo == 0) return ZuvoStr(u"00-Baixa Comandada");
    // The pairs in the list all have a row in the shared table, so at present this call finds a
    // text and does not end in the generic one. That holds only as long as both are kept in step:
    // deleting a shared row that is listed here would quietly turn this variant's answer into
    // "Outros Motivos".
    return DescricaoMotivoFamiliaBradesco(TipoOcorrencia, CodMotivo);
  }
  // Reached only when the whole list has been passed without a match. Kind
  // toRetornoRegistroRecusado with code 13 is such a case: the shared table has a text for it, but
  // this variant does not keep the row. The kinds for paid titles, such as toRetornoLiquidado,
  // have no entry in the list, so their codes all end here.
  return MotivoSemTexto(CodMotivo);
}

// Differs from the shared table in three ways, handled in this order: rows it words or adds
// itself, one family row it must not show, and the family's answer for the rest. Its own table
// adds two pairs the family lacks, code 70 under toRetornoBaixaRejeitada and code 27 under
// toRetornoRegistroConfirmado. Money Plus builds on this function, so a change here reaches that
// bank too unless its own rows or checks catch the pair first.
std::u16string DescricaoMotivoUniprimeNortePR(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  // Own rows win over the family's. With toRetornoDebitoTarifas and 85 the result is "85-Sem uso"
  // instead of the family's service charge text, and with toRetornoBaixaRejeitada and 70 it is the
  // refused transfer text, for which the shared table has no row under that number.
  if (const char16_t* texto = Texto(kMotivosUniprimeNortePR, TipoOcorrencia, CodMotivo)) return ZuvoStr(texto);
  // Its table numbers this write-off refusal 70, where the family's has 77.
  if (TipoOcorrencia == toRetornoBaixaRejeitada && CodMotivo == 77) return MotivoSemTexto(CodMotivo);
  // By now the renumbered code 77 has been turned away, so the shared table can answer without
  // giving one refusal under two numbers. Other codes of the same kind pass through unchanged:
  // toRetornoBaixaRejeitada with 60 gives "60-Movimento para titulo nao cadastrado".
  return DescricaoMotivoFamiliaBradesco(TipoOcorrencia, CodMotivo);
}

// The top of the longest chain: Money Plus rows, then Uniprime Norte do Paraná's, then the
// family's, then the generic text. Only departures from the middle step need a row or a check
// here. What that step changes is inherited, including its refusal of code 77 under
// toRetornoBaixaRejeitada, which therefore gives the generic text for this bank too.
std::u16string DescricaoMotivoMoneyPlus(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  // One of these rows repeats the family's own wording on purpose of the chain:
  // toRetornoDebitoTarifas with 13 must say "no Bradesco", but without a row here the next step
  // would answer "13-Tarifa titulo pago no banco cedente" before the family's table was reached.
  // Code 76 under toRetornoRegistroConfirmado is found only here, as neither table further down
  // has that pair.
  if (const char16_t* texto = Texto(kMotivosMoneyPlus, TipoOcorrencia, CodMotivo)) return ZuvoStr(texto);
  // Uniprime Norte do Paraná adds code 27 to this kind, and Money Plus does not take that row
  // over. The shared table has no such pair, so the generic text is the right end for it. The
  // check must stand before the call below, which would otherwise return "27-Valor/taxa de juros
  // mora inválido". Only this kind is held back: under toRetornoAlteracaoOutrosDadosRejeitada,
  // code 27 still gets the family's text.
  if (TipoOcorrencia == toRetornoRegistroConfirmado && CodMotivo == 27) return MotivoSemTexto(CodMotivo);
  // Goes to the neighbouring variant and not straight to the family, so that its remaining rows
  // apply here as well. For example, toRetornoDebitoTarifas with 85 yields "85-Sem uso" for Money
  // Plus, a text that skipping this step would replace with the family's.
  return DescricaoMotivoUniprimeNortePR(TipoOcorrencia, CodMotivo);
}

// The common ending for codes without a text, used by the family lookup and directly by the
// variants that hold a row back. It takes only the code, so the result does not tell which kind or
// bank was asked, and it still shows the number so that the motive can be looked up elsewhere.
std::u16string MotivoSemTexto(int CodMotivo) {
  // The code is written with a width of two, filled with zeros, to match the two-digit codes at
  // the front of the table texts: 9 becomes "09 - Outros Motivos". The spaces around the dash set
  // it apart from table rows, which write the dash directly after the code, as in "08-Custas de
  // protesto".
  return IntToStrZero(CodMotivo, 2) + ZuvoStr(u" - Outros Motivos");
}

}  // namespace tavro
