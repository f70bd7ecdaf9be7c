/*
 * Writes and reads the collection files of bank 136 as a variation on TZuvoBancoUnicredRS: the
 * constructor sets the bank's numbers and widths, and the overrides replace the records, codes and
 * columns that differ. For a CNAB 400 title, the instruction, fine, protest, interest and discount
 * are worked out and checked first, and the line is added last, so a refused title leaves no
 * partial record. LerRetorno400 checks the bank and the beneficiary before it clears the host's
 * titles and fills the list again. Return codes of both families go through the same tables, with
 * a few complement codes kept for CNAB 400 alone. fpNome and fpTamanhoMaximoNossoNum are members
 * shared by many calls; where a method changes one for a while, a Restaura guard puts it back.
 */
#include "banks/BancoUnicredES.h"

#include <cstdint>
#include <span>
#include <utility>

#include "core/banco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/cedente.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/tabelas.h"
#include "core/titulo.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"
#include "util/validador.h"

namespace tavro {

using enum TZuvoTipoOcorrencia;

namespace {

// --- Occurrence codes (the same in both families) ---------------------------------------------

constexpr CodigoTipo kRetorno[] = {
    {1, toRetornoLiquidadoEmCartorio},
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoInstrucaoRejeitada},
    {4, toRetornoSustadoJudicial},
    {6, toRetornoLiquidado},
    {7, toRetornoLiquidadoEmCartorioEmCondicionalComChequeDoDevedor},
    {8, toRetornoProtestoSustadoDefinitivo},
    {9, toRetornoLiquidadoTituloDescontado},
    {10, toRetornoProtestado},
    {11, toRetornoProtestadoEmCartorio},
    {12, toRetornoSustacaoSolicitada},
    {13, toRetornoTituloDescontado},
    {14, toRetornoTituloDescontavel},
};

// "Código de Movimento" of both returns, in the manual's words.
constexpr CodigoTexto kDescricao[] = {
    {1, u"01-Pago (Título protestado pago em cartório)"},
    {2, u"02-Instrução Confirmada"},
    {3, u"03-Instrução Rejeitada"},
    {4, u"04-Sustado Judicial (Título protestado sustado judicialmente)"},
    {6, u"06-Liquidação Normal"},
    {7, u"07-Liquidação em Condicional (Título liquidado em cartório com cheque do próprio devedor)"},
    {8, u"08-Sustado Definitivo (Título protestado sustado judicialmente)"},
    {9, u"09-Liquidação de Título Descontado"},
    {10, u"10-Protesto solicitado"},
    {11, u"11-Protesto Em cartório"},
    {12, u"12-Sustação solicitada"},
    {13, u"13-Títulos Descontado (título utilizado como garantia em operação de desconto)"},
    {14, u"14-Títulos Descontável (título com desistência de garantia em operação de desconto)"},
};

// One set of tables serves both families, so no lookup below depends on the family. Type and
// wording are looked up separately: a code added to kRetorno also needs its row in kDescricao. At
// present both hold the same codes, 1 to 4 and 6 to 14; there is no row for 5.
constexpr TabelasOcorrencia kTabelas{{}, {}, kRetorno, {}, {}, kDescricao};

// --- Remittance codes -----------------------------------------------------------------------------

// "109 a 110 Identificação da Ocorrência" of Unicred do Brasil's CNAB 400 remittance, whole. A
// code read back gives its first kind; the kinds after it are those the CNAB 240 family wrote it
// as. The segments of the CNAB 240 family are the Unicred layout's, with its table.
constexpr TZuvoInstrucaoRemessa kInstrucoes400[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaProtestar, u"09"},
    {toRemessaSustarProtestoManterCarteira, u"11"},
    {toRemessaCancelarInstrucaoProtesto, u"11"},
    {toRemessaAlterarSeuNumero, u"22"},
    {toRemessaAlterarNumeroControle, u"22"},
    {toRemessaAlterarDadosPagador, u"23"},
    {toRemessaAlterarNomeEnderecoSacado, u"23"},
    {toRemessaSustarProtestoBaixarTitulo, u"25"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"25"},
    {toRemessaProtestoAutomatico, u"26"},
    {toRemessaAlterarStatusDesconto, u"40"},
};

// --- Motives: the instruction that originated the occurrence -------------------------------------

constexpr CodigoTexto kInstrucaoOrigem[] = {
    {0, u"00 – Sem Tipo de Instrução Origem a informar"},
    {1, u"01 - Remessa"},
    {2, u"02 - Pedido de Baixa"},
    {4, u"04 - Concessão de Abatimento"},
    {5, u"05 - Cancelamento de Abatimento"},
    {6, u"06 - Alteração de vencimento"},
    {8, u"08 - Alteração de Seu Número"},
    {9, u"09 – Protestar"},
    {10, u"10 - Baixa por Decurso de Prazo – Solicitação CIP"},
    {11, u"11 - Sustar Protesto e Manter em Carteira"},
    {25, u"25 - Sustar Protesto e Baixar Título"},
    {26, u"26 – Protesto automático"},
    {31, u"31 - Alteração de outros dados (Alteração de dados do pagador)"},
    {40, u"40 - Alteração de Carteira"},
};

// --- Complement and rejection codes of the return files ------------------------------------------

// "Códigos de Complemento do Movimento" of both returns, whole: the reasons of an instruction
// rejected, of the notary's refusals of a protest (101 to 170) and the bank's letter codes.
struct SiglaTexto {
  // Compared whole with the trimmed field of the file, letter case included, so "C1" does not
  // match "C10".
  const char16_t* codigo;
  const char16_t* texto;
};

// Looked up by number and not by text, so leading zeros make no difference: "08" and "008" both
// reach entry 8. A number without a row gives an empty description.
constexpr CodigoTexto kComplementoNumerico[] = {
    {1, u"01 - Código do Banco Inválido"},
    {4, u"04 - Código de Movimento não permitido para a carteira"},
    {5, u"05 - Código de Movimento Inválido"},
    {6, u"06 - Número de Inscrição do Beneficiário Inválido"},
    {7, u"07 - Agência - Conta Inválida"},
    {8, u"08 - Nosso Número Inválido"},
    {9, u"09 - Nosso Número Duplicado"},
    {10, u"10 - Carteira inválida"},
    {12, u"12 - Tipo de Documento Inválido"},
    {15, u"15 - Data de Vencimento inferior a 5 dias uteis para remessa gráfica"},
    {16, u"16 - Data de Vencimento Inválida"},
    {17, u"17 - Data de Vencimento Anterior à Data de Emissão"},
    {18, u"18 - Vencimento fora do Prazo de Operação"},
    {20, u"20 - Valor do Título Inválido"},
    {24, u"24 - Data de Emissão Inválida"},
    {25, u"25 - Data de Emissão Posterior à data de Entrega"},
    {26, u"26 - Código de juros inválido"},
    {27, u"27 – Valor de juros inválido"},
    {28, u"28 – Código de Desconto inválido"},
    {29, u"29 – Valor de Desconto inválido"},
    {30, u"30 - Alteração de Dados Rejeitada"},
    {33, u"33 - Valor de Abatimento Inválido"},
    {34, u"34 - Valor do Abatimento Maior ou Igual ao Valor do título"},
    {37, u"37 - Código para Protesto Inválido; (Protesto via SGR, não é CRA)"},
    {38, u"38 - Prazo para Protesto Inválido; (Protesto via SGR, não é CRA)"},
    {39, u"39 - Pedido de Protesto Não Permitido para o Título"},
    {40, u"40 - Título com Ordem de Protesto Emitida"},
    {41,
     u"41 - Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto ou Instrução de Protesto "
     u"não confirmada pelo cartório"},
    {45, u"45 - Nome do Pagador não informado"},
    {46, u"46 - Número de Inscrição do Pagador Inválido"},
    {47, u"47 - Endereço do Pagador Não Informado"},
    {48, u"48 - CEP Inválido"},
    {52, u"52 - Unidade Federativa Inválida"},
    {57, u"57 – Código de Multa inválido"},
    {58, u"58 – Data de Multa inválido"},
    {59, u"59 – Valor / percentual de Multa inválido"},
    {60, u"60 - Movimento para Título não Cadastrado"},
    {63, u"63 - Entrada para Título já cadastrado"},
    {79, u"79 – Data de Juros inválida"},
    {80, u"80 – Data de Desconto inválida"},
    {86, u"86 - Seu Número Inválido"},
    {101, u"101 - Data da apresentação inferior à data de vencimento"},
    {102, u"102 - Falta de comprovante da prestação de serviço"},
    {103, u"103 - Nome do sacado incompleto/incorreto"},
    {104, u"104 - Nome do cedente incompleto/incorreto"},
    {105, u"105 - Nome do sacador incompleto/incorreto"},
    {106, u"106 - Endereço do sacado insuficiente"},
    {107, u"107 - CNPJ/CPF do sacado inválido/incorreto"},
    {108, u"108 - CNPJ/CPF incompatível c/ o nome do sacado/sacador/avalista"},
    {109, u"109 - CNPJ/CPF do sacado incompatível com o tipo de documento"},
    {110, u"110 - CNPJ/CPF do sacador incompatível com a espécie"},
    {111, u"111 - Título aceito sem a assinatura do sacado"},
    {112, u"112 - Título aceito rasurado ou rasgado"},
    {113, u"113 - Título aceito – falta título (ag ced: enviar)"},
    {114, u"114 - CEP incorreto"},
    {115, u"115 - Praça de pagamento incompatível com endereço"},
    {116, u"116 - Falta número do título"},
    {117, u"117 - Título sem endosso do cedente ou irregular"},
    {118, u"118 - Falta data de emissão do título"},
    {119, u"119 - Título aceito: valor por extenso diferente do valor por numérico"},
    {120, u"120 - Data de emissão posterior ao vencimento"},
    {121, u"121 - Espécie inválida para protesto"},
    {122, u"122 - CEP do sacado incompatível com a praça de protesto"},
    {123, u"123 - Falta espécie do título"},
    {124, u"124 - Saldo maior que o valor do título"},
    {125, u"125 - Tipo de endosso inválido"},
    {126, u"126 - Devolvido por ordem judicial"},
    {127, u"127 - Dados do título não conferem com disquete"},
    {128, u"128 - Sacado e Sacador/Avalista são a mesma pessoa"},
    {129, u"129 - Corrigir a espécie do título"},
    {130, u"130 - Aguardar um dia útil após o vencimento para protestar"},
    {131, u"131 - Data do vencimento rasurada"},
    {132, u"132 - Vencimento – extenso não confere com número"},
    {133, u"133 - Falta data de vencimento no título"},
    {134, u"134 - DM/DMI sem comprovante autenticado ou declaração"},
    {135, u"135 - Comprovante ilegível para conferência e microfilmagem"},
    {136, u"136 - Nome solicitado não confere com emitente ou sacado"},
    {137, u"137 - Confirmar se são 2 emitentes. Se sim, indicar os dados dos 2"},
    {138, u"138 - Endereço do sacado igual ao do sacador ou do portador"},
    {139, u"139 - Endereço do apresentante incompleto ou não informado"},
    {140, u"140 - Rua / Número inexistente no endereço"},
    {141, u"141 - Informar a qualidade do endosso (M ou T)"},
    {142, u"142 - Falta endosso do favorecido para o apresentante"},
    {143, u"143 - Data da emissão rasurada"},
    {144, u"144 - Protesto de cheque proibido – motivo 20/25/28/30 ou 35"},
    {145, u"145 - Falta assinatura do emitente no cheque"},
    {146, u"146 - Endereço do emitente no cheque igual ao do banco sacado"},
    {147, u"147 - Falta o motivo da devolução no cheque ou motivo ilegível"},
    {148, u"148 - Falta assinatura do sacador no título"},
    {149, u"149 - Nome do apresentante não informado/incompleto/incorreto"},
    {150, u"150 - Erro de preenchimento do título"},
    {151, u"151 - Título com direito de regresso vencido"},
    {152, u"152 - Título apresentado em duplicidade"},
    {153, u"153 - Título já protestado"},
    {154, u"154 - Letra de Câmbio vencida – falta aceite do sacado"},
    {155, u"155 - Título – falta tradução por tradutor público"},
    {156, u"156 - Falta declaração de saldo assinada no título"},
    {157, u"157 - Contrato de Câmbio – falta conta gráfica"},
    {158, u"158 - Ausência do Documento Físico"},
    {159, u"159 - Sacado Falecido"},
    {160, u"160 - Sacado Apresentou Quitação do Título"},
    {161, u"161 - Título de outra jurisdição territorial"},
    {162, u"162 - Título com emissão anterior à concordata do sacado"},
    {163, u"163 - Sacado consta na lista de falência"},
    {164, u"164 - Apresentante não aceita publicação de edital"},
    {165, u"165 - Dados do sacador em branco ou inválido"},
    {166, u"166 - Título sem autorização para protesto por edital"},
    {167, u"167 - Valor divergente entre título e comprovante"},
    {168, u"168 - Condomínio não pode ser protestado para fins falimentares"},
    {169, u"169 - Vedada a intimação por edital para protesto falimentar"},
    {170, u"170 - Dados do Cedente em branco ou inválido"},
};

// Reached only by codes that do not read as a number. The order of the rows does not matter, since
// the whole code has to match.
constexpr SiglaTexto kComplementoSigla[] = {
    {u"A5", u"A5 - Título Liquidado"},
    {u"A8", u"A8 - Valor do Abatimento Inválido para Cancelamento"},
    {u"C0", u"C0 – Sistema Intermitente – Entre em contato com sua Cooperativa"},
    {u"C1", u"C1 - Situação do título Aberto"},
    {u"C3", u"C3 - Status do Borderô Inválido"},
    {u"C4", u"C4 - Nome do Beneficiário Inválido"},
    {u"C5", u"C5 - Documento Inválido"},
    {u"C6", u"C6 - Instrução não Atualiza Cadastro do Título"},
    {u"C7", u"C7 – Título não registrado na CIP"},
    {u"C8", u"C8 – Situação do Borderô inválida"},
    {u"C9", u"C9 – Título inválido conforme situação CIP"},
    {u"C10", u"C10 - Protesto: Título precisa estar em Aberto"},
    {u"D0", u"D0 – Beneficiário não autorizado a operar com produto Desconto"},
    {u"D1", u"D1 – Alteração de status de desconto não permitido para título"},
    {u"D2", u"D2 – Operação de desconto não permitida para título vencido"},
    {u"D3", u"D3 - Alteração de status de desconto não permitido para situação do título"},
    {u"E0", u"E0 - CEP indicado para o endereço do Pagador não compatível com os Correios"},
    {u"E1", u"E1 - Logradouro para o endereço do Pagador não compatível com os Correios, para o CEP indicado"},
    {u"E2",
     u"E2 – Tipo de logradouro para o endereço do Pagador não compatível com os Correios, para o CEP "
     u"indicado"},
    {u"E3", u"E3 – Bairro para o endereço do Pagador não compatível com os Correios, para o CEP indicado"},
    {u"E4", u"E4 – Cidade para o endereço do Pagador não compatível com os Correios, para o CEP indicado"},
    {u"E5", u"E5 – UF para o endereço do Pagador não compatível com os Correios, para o CEP indicado"},
    {u"E6", u"E6 – Dados do segmento/registro opcional de endereço do pagador, incompletos no arquivo remessa"},
    {u"E7", u"E7 – Beneficiário não autorizado a enviar boleto por e-mail"},
    {u"E8", u"E8 – Indicativo para pagador receber boleto por e-mail sinalizado, porém sem o endereço do e-mail"},
    {u"E9", u"E9 – Beneficiário não autorizado a enviar títulos para protesto"},
    {u"E10",
     u"E10 – Instrução \"09 – Protestar\", usada erroneamente para título a vencer ou ainda dentro do "
     u"período de Carência de \"1 dia\" do vencimento, referente a liquidação por Compensação"},
    {u"E11", u"E11 - Instrução \"26 – Protesto Automático\", usada erroneamente para título vencido"},
    {u"E12",
     u"E12 - Cancelamento de protesto automático não permitido, título não possui configuração de protesto "
     u"automático"},
    {u"E13",
     u"E13 - Configuração de Número de Dias para Protesto, foi informado para cancelamento de protesto "
     u"automático"},
    {u"E14", u"E14 - Configuração de Número de Dias para Protesto, não foi informado para protesto automático"},
    {u"E15", u"E15 - Cancelamento de protesto automático não permitido, para protesto já enviado a cartório"},
    {u"E16", u"E16 - Código para Protesto inválido"},
    {u"E17", u"E17 – Instrução não permitida para título descontado"},
    {u"E18", u"E18 - Configuração de Número de Dias para Protesto, foi informado para opção de não protestar"},
    {u"E19", u"E19 – Baixa por decurso de prazo foi encaminhada em duplicidade pela CIP"},
    {u"E20", u"E20 – Títulos com múltiplos pagamentos devem ter permissão para receber qualquer valor de pagamento"},
    {u"E21", u"E21 – Instrução não permitida para títulos com múltiplos pagamentos"},
    {u"E22", u"E22 – Funcionalidade para títulos com múltiplos pagamentos não está habilitada"},
    {u"E23", u"E23 – Quantidade de pagamentos parciais, deve ser 99"},
    {u"E24", u"E24 – Quantidade de pagamentos parciais não deve ser informado"},
    {u"E25", u"E25 - Modelo de calculo invalido para titulo com pagamentos parciais"},
    {u"I0", u"I0 - Título possui baixa operacional ativa na cip"},
};

// Only the CNAB 400 return lists these.
constexpr CodigoTexto kComplementoNumerico400[] = {
    {49, u"49 - Titulo em processo de Protesto, não pode ser baixado por Decurso de Prazo"},
};
// Searched after the common table, and only while the boleto's layout is CNAB 400; in the other
// family "PX" gets an empty description.
constexpr SiglaTexto kComplementoSigla400[] = {
    {u"PX", u"PX - Não foi possível registrar o título com QR Code, por favor, tente novamente"},
};

// Restores a value of the layout on every way out of a scope, failures included.
template <class T>
class Restaura {
 public:
  // The old value is copied in the initializer list, before the body overwrites the field; the
  // other way round there would be nothing left to put back.
  Restaura(T& campo, T valor) : campo_(campo), antigo_(campo) { campo_ = std::move(valor); }
  // Runs when the guard itself ends, so the guard has to be a named local. An unnamed temporary
  // would put the old value back at the end of its own statement, before the work that needs the
  // new one.
  ~Restaura() { campo_ = std::move(antigo_); }
  // Copying is barred because two guards over one field would each write the old value back, the
  // first of them while the other's scope still counts on the new one.
  Restaura(const Restaura&) = delete;
  Restaura& operator=(const Restaura&) = delete;

 private:
  // A reference to the field and not a copy, so the field must outlive the guard. The uses below
  // point at members of the layout object, which lives longer than the call.
  T& campo_;
  T antigo_;
};

// A date of a CNAB 400 return (ddmmyy) when the field is a number above zero; 0 otherwise.
TDateTime DataRetorno(const std::u16string& linha, int ini) {
  // Both ends are included, so ini 111 covers the six columns 111 to 116. The number test comes
  // before the date is read because "000000" is no date. Callers take 0 as "not informed" and
  // leave the title's own date alone.
  if (LerInteiro(linha, ini, ini + 5) <= 0) return 0;
  return LerData(linha, ini, ini + 5, u"ddmmyy");
}

}  // namespace

// The base constructor runs first, so the values set here replace whatever it gave the same
// members.
TZuvoBancoUnicredES::TZuvoBancoUnicredES(TZuvoBanco* AOwner) : TZuvoBancoUnicredRS(AOwner) {
  // Written in every remittance record built here, and compared with columns 77 to 79 of the
  // return header to accept or refuse a file.
  fpNumero = 136;
  fpDigito = 8;
  // Also the name shown in refusals and written in the CNAB 240 file header. The header methods
  // put "UNICRED" in its place for one layout version.
  fpNome = u"UNICRED DO BRASIL";
  // Ten digits and the check digit fill the eleven columns 193 to 203 of the CNAB 400 record. The
  // return has a wider field, so LerRetorno400 raises this limit while it reads.
  fpTamanhoMaximoNossoNum = 10;
  // LerRetorno400 also takes this as the number of columns to read from column 18: four give 18 to
  // 21.
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 10;
  fpTamanhoCarteira = 2;
  fpCodParametroMovimento = u"000";
  fpCodigosMoraAceitos = u"125";
  fpModuloMultiplicadorFinal = 9;
  // More than a number to print: both header methods compare it with kVersaoUnicred to choose the
  // bank name, so changing it can change the text of the headers too.
  fpLayoutVersaoLote = 44;
  fpLayoutVersaoArquivo = 85;
}

// --- Nosso número ---------------------------------------------------------------------------------

std::u16string TZuvoBancoUnicredES::DefineNumeroDocumentoModulo(TZuvoTitulo& ZuvoTitulo) {
  // The number goes back alone, with no agency, account or wallet joined to it.
  return ZuvoTitulo.NossoNumero();
}

// The check digit is worked out at each call and not kept, so it follows any change to the number.
// If number 0000012345 has check digit 7, the text is "0000012345-7".
std::u16string TZuvoBancoUnicredES::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  return ZuvoTitulo.NossoNumero() + u"-" + CalcularDigitoVerificador(ZuvoTitulo);
}

// --- Record field rules ---------------------------------------------------------------------------

std::u16string TZuvoBancoUnicredES::CodDescontoToStr(TZuvoCodigoDesconto Codigo) {
  // Every kind except cdValorFixo falls to "0", so a kind added to the enum is written as 0 until
  // it gets its own case here.
  return Codigo == TZuvoCodigoDesconto::cdValorFixo ? u"1" : u"0";
}

// The amount is tested before the kind: cjTaxaMensal with 2.00 gives "2", while the same kind with
// 0.00 gives "5".
std::u16string TZuvoBancoUnicredES::CodJurosToStr(TZuvoCodigoJuros Codigo, Currency ValorMoraJuros) {
  // Without an interest amount the title is exempt, whatever its kind says.
  if (ValorMoraJuros == Currency()) return u"5";
  // Reached only with an amount other than zero. A kind without a case falls back to "5", the same
  // code as a title without interest.
  switch (Codigo) {
    case TZuvoCodigoJuros::cjValorDia: return u"1";
    case TZuvoCodigoJuros::cjTaxaMensal: return u"2";
    case TZuvoCodigoJuros::cjValorMensal: return u"3";
    case TZuvoCodigoJuros::cjTaxaDiaria: return u"4";
    default: return u"5";
  }
}

// The default "3" is also the literal GerarRegistroTransacao400 writes for a title without a fine;
// the two have to stay equal.
std::u16string TZuvoBancoUnicredES::CodMultaToStr(TZuvoCodigoMulta Codigo) {
  switch (Codigo) {
    case TZuvoCodigoMulta::cmValorFixo: return u"1";
    case TZuvoCodigoMulta::cmPercentual: return u"2";
    default: return u"3";
  }
}

// Gives three characters, the code and two digits of days: code 1 with 5 days is "105", and no
// protest is "300". The width holds because ProtestoDoTitulo refuses more than 99 days.
std::u16string TZuvoBancoUnicredES::ProtestoSegmentoP(TZuvoTitulo& ZuvoTitulo) {
  const auto [codigo, dias] = ProtestoDoTitulo(ZuvoTitulo, u"221 a 223 do segmento P");
  return codigo + IntToStrZero(dias, 2);
}

// Settles code and days together for both families, so that one never contradicts the other: the
// result is either "3" with 0 days or another code with 1 to 99 days. `colunas` serves only to
// name the columns in the refusals. It raises an exception when the title asks for a protest that
// the columns cannot carry.
std::pair<std::u16string, int> TZuvoBancoUnicredES::ProtestoDoTitulo(TZuvoTitulo& ZuvoTitulo,
                                                                     std::u16string_view colunas) {
  // The protest days the host gave, or else those up to the protest date; none for an instruction
  // that writes the title off or withdraws its protest, whatever the title was registered with.
  const int dias = DiasProtestoRemessa(ZuvoTitulo);
  // The title's own code stands only when it is 1 or 2. Otherwise the days decide: with 5 days the
  // code comes from the title's kind of days, with 0 days it becomes "3".
  std::u16string codigo = DefineCodigoProtesto(ZuvoTitulo);
  // C026 takes 1, 2 or 3: "Qualquer caracter diferente ... a instrução será rejeitada". The exports
  // cannot set the protest code: a protest date asks for protest in the title's kind of days.
  if (codigo != u"1" && codigo != u"2") codigo = dias > 0 ? DefineTipoDiasProtesto(ZuvoTitulo) : u"3";
  // "Se preenchido código 3, número de dias para protesto deve ser zeros. Caso contrário, número de
  // dias para protesto deve ser maior que zeros."
  if (codigo == u"3" || InstrucaoSemProtesto(ZuvoTitulo.OcorrenciaOriginal().Tipo())) return {u"3", 0};
  // Only a title whose own code is 1 or 2 can get here without days, since a code derived above
  // needs days greater than zero. Sending it on would write a protest code beside zero days, which
  // the rule quoted above forbids.
  if (dias <= 0)
    throw Exception(Format(u"O %s protesta nos dias após o vencimento das posições %s, e o título pede o protesto sem "
                           u"eles: informe a data de protesto (pDataProtesto) ou os dias de protesto (DiasDeProtesto)",
                           {fpNome, colunas}));
  // Both families give the days two columns, 222-223 in segment P and 159-160 in the CNAB 400
  // record, so 99 is the most that fits.
  if (dias > 99)
    throw Exception(Format(u"Dias de protesto %d não cabem nas posições %s", {dias, colunas}));
  // From here the days are between 1 and 99, which callers rely on when they write two digits.
  return {codigo, dias};
}

// For Santa Catarina the result has 15 characters with the number at the right end: "NF-123" comes
// back behind nine blanks, and a number of ten characters behind five. For any other state it goes
// back as the title holds it, with no padding here.
std::u16string TZuvoBancoUnicredES::NumeroDocumentoSegmentoP(TZuvoTitulo& ZuvoTitulo) {
  // Beneficiaries in Santa Catarina send at most ten characters, right-aligned: a longer number
  // is refused, since its first ten would be another title's key.
  if (Cedente().UF() == u"SC") return PadLeft(NumeroDocumentoQueCabe(ZuvoTitulo.NumeroDocumento(), 68, 77), 15, u' ');
  return ZuvoTitulo.NumeroDocumento();
}


// --- Remittance records -----------------------------------------------------------------------------

void TZuvoBancoUnicredES::GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) {
  // The base class writes the record in both branches; only the bank name in force during the call
  // differs. Any version other than kVersaoUnicred keeps fpNome as it is.
  if (fpLayoutVersaoLote != kVersaoUnicred) {
    TZuvoBancoUnicredRS::GerarRegistroHeader400(NumeroRemessa, ARemessa);
    return;
  }
  // The name is changed in the member because the base method takes no name as an argument. The
  // guard must stay alive until that call returns; afterwards the full name is back for refusals
  // and later records, even if the call failed.
  Restaura<std::u16string> nome(fpNome, u"UNICRED");
  TZuvoBancoUnicredRS::GerarRegistroHeader400(NumeroRemessa, ARemessa);
}

void TZuvoBancoUnicredES::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  // The record has one discount field, hence the 1. This runs before anything is worked out, so a
  // title with more discounts than fit is refused at once.
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  TZuvoSacado& s = t.Sacado();

  // Both are filled by ValidaNossoNumeroResponsavel on the next line and joined in 193 to 203, so
  // that call has to come before the record is built.
  std::u16string nossoNumero, digito;
  ValidaNossoNumeroResponsavel(nossoNumero, digito, t);
  // This code does more than fill 109-110: only "04" lets an abatement through the check below and
  // puts its amount in 206 to 218.
  const std::u16string instrucao = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo());
  // PercentualMulta above zero is what says there is a fine, also for a fine in value;
  // MultaValorFixo and the title's code only decide how the fine is written. Without one, 94 gets
  // "3" and 95 to 104 ten zeros.
  const bool multa = t.PercentualMulta() > 0;
  // A fine in value is a fixed amount whatever code the title holds.
  const std::u16string codigoMulta =
      !multa ? u"3"
      : CodMultaToStr(t.MultaValorFixo() || t.CodigoMulta() == TZuvoCodigoMulta::cmValorFixo ? TZuvoCodigoMulta::cmValorFixo
                                                                                          : TZuvoCodigoMulta::cmPercentual);
  // Shares its rule with segment P and may raise an exception, so it is settled before the record
  // is started. The code goes to 158 and the days to 159-160; a title without protest gives "3"
  // and "00".
  const auto [codigoProtesto, diasProtesto] = ProtestoDoTitulo(t, u"158 a 160 do registro");
  // No field for these dates, for an abatement outside its own instruction, nor for a discount
  // up to a date beside one per day of early payment: one field carries the discount.
  ExigeJurosDoDiaSeguinte(t, fpNome);
  ExigeMultaDoDiaSeguinte(t, fpNome);
  // An abatement of 10.00 goes through with instruction "04" and is refused with "01", because the
  // amount columns are filled with zeros for every instruction but "04" and the value would be
  // lost without notice.
  if (t.ValorAbatimento() > Currency() && instrucao != u"04")
    RecusaEncargoSemCampo(fpNome, u"o abatimento fora da instrução de abatimento");
  // Its one discount is a fixed amount up to a date (code 1, "Valor Fixo"): a percentage or a
  // discount for each day paid early would reach the bank as another amount.
  RecusaSemCampos(t, fpNome,
                  {.baixa = true, .avalista = true, .negativacao = true, .iof = true, .instrucao3 = true});
  // The record has no place for an amount per day, so such a discount is refused here instead of
  // being left out of the file.
  if (t.ValorDescontoAntDia() > Currency()) RecusaEncargoSemCampo(fpNome, u"o desconto por dia de antecipação");
  // 150: "0 = Isento, 1 = Valor Fixo"; a percentage goes as the amount it comes to.
  const DescontoRegistro desconto =
      DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);
  // 105: the codes of segment P's C018.
  std::u16string codigoJuros;
  // Fills codigoJuros through its second argument and returns the digits, so it has to run before
  // the record reads either: the code goes to 105 and the digits to 161 to 173.
  const JurosRegistro juros = JurosUnicred(t, codigoJuros);
  // A document number that is empty or blank gives way to the SeuNumero, so 111 to 120 are not
  // left blank while the title has another identification. Either one still has to pass
  // NumeroDocumentoQueCabe for the ten columns.
  const std::u16string documento = Trim(t.NumeroDocumento()).empty() ? t.SeuNumero() : t.NumeroDocumento();

  // Each call below names its first and last column, counted from 1 and both included: 159 to 160
  // is a field of two digits. The calls follow the column order, so a field that changes width
  // means moving its neighbours' columns too, up to the total of 400.
  TRegistro r(400);
  r.L(1, 1, u"1").NAgenciaConta(2, 6, c.Agencia(), u"Agência");
  DigitoUnico(r, 7, c.AgenciaDigito(), u"Dígito da agência");
  r.NAgenciaConta(8, 19, c.Conta(), u"Conta");
  DigitoUnico(r, 20, c.ContaDigito(), u"Dígito da conta");
  r.L(21, 21, u"0")
      .NCodigo(22, 24, t.Carteira(), u"Carteira")
      .Zeros(25, 37)
      .A(38, 62, t.SeuNumero())
      .N(63, 65, fpNumero, u"Número do banco")
      .L(66, 67, u"00")
      .Brancos(68, 92)
      .L(93, 93, u"0")
      .L(94, 94, codigoMulta)
      .L(95, 104, multa ? ValorMultaRemessa(t, codigoMulta, 10) : std::u16string(10, u'0'))
      .L(105, 105, codigoJuros)
      .L(106, 106, u"N")
      .Brancos(107, 108)
      .L(109, 110, instrucao)
      .A(111, 120, NumeroDocumentoQueCabe(documento, 111, 120))
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
      .L(140, 142, u"000")
      .L(143, 147, u"00000")
      .L(148, 149, u"00")
      .L(150, 150, desconto.tipo == TZuvoTipoDesconto::tdNaoConcederDesconto ? u"0" : u"1")
      .Data(151, 156, t.DataDocumento(), u"ddmmyy")
      .L(157, 157, u"0")
      .L(158, 158, codigoProtesto)
      .N(159, 160, diasProtesto, u"Dias de protesto")
      .N(161, 173, juros.digitos, u"Valor de juros de mora")
      // Zeros without a discount, as the manual asks.
      .Data(174, 179, desconto.data, u"ddmmyy")
      .N(180, 192, desconto.digitos, u"Valor do desconto")
      .NDigitos(193, 203, nossoNumero + digito, u"Nosso número")
      .L(204, 205, u"00")
      .Valor(206, 218, instrucao == u"04" ? t.ValorAbatimento() : Currency(), u"Valor do abatimento")
      .L(219, 220, DefineTipoSacado(t))
      .Documento(221, 234, s.CNPJCPF(), u"CNPJ/CPF do pagador")
      .A(235, 274, s.NomeSacado())
      .A(275, 314, LogradouroComNumero(s.Logradouro(), u" ", s.Numero(), 40) + u" " + s.Complemento())
      .A(315, 326, s.Bairro())
      .NDigitos(327, 334, s.CEP(), u"CEP do pagador")
      .A(335, 354, s.Cidade())
      .A(355, 356, s.UF())
      .Brancos(357, 394)
      .N(395, 400, int64_t{aRemessa.Count()} + 1, u"Sequência do registro");
  // Added only after the record is complete, so an exception on the way leaves the list as it was.
  // The sequence in 395 to 400 was taken from the count before this call: with just the header in
  // the list the count is 1 and this record gets number 2. Upper-casing covers the whole line,
  // names and addresses included.
  aRemessa.Add(UpperCase(std::move(r).Texto()));
}

// Its file header carries the beneficiary code, its batch header the account digit alone.
bool TZuvoBancoUnicredES::CabecalhoLevaDigitoAgenciaConta() { return false; }

// Returns two records in one string, the file header and the header of batch 0001, separated by a
// line break. Both are built in full before they are joined, so a field that is refused in either
// gives no header at all.
std::u16string TZuvoBancoUnicredES::GerarRegistroHeader240(int NumeroRemessa) {
  const TZuvoCedente& c = Cedente();
  const std::u16string nome = fpLayoutVersaoLote == kVersaoUnicred ? u"UNICRED" : fpNome;
  // kVersaoUnicred works here as a selector and not as a version to print: with it set, the batch
  // header carries 44; any other value of fpLayoutVersaoLote is written as it is.
  const int versaoLote = fpLayoutVersaoLote == kVersaoUnicred ? 44 : fpLayoutVersaoLote;
  // Read once for both records, so the date and time of the file header and the date of the batch
  // header agree; separate readings around midnight could give two different days.
  const TDateTime agora = Now();

  TRegistro arquivo(240);
  arquivo.N(1, 3, fpNumero, u"Número do banco")
      .L(4, 7, u"0000")
      .L(8, 8, u"0")
      .Brancos(9, 17)
      .L(18, 18, DefineTipoInscricao())
      .Documento(19, 32, c.CNPJCPF(), u"CNPJ/CPF do beneficiário")
      .Brancos(33, 52)
      .NAgenciaConta(53, 57, c.Agencia(), u"Agência")
      .L(58, 58, DefineCampoDigitoAgencia())
      .NCodigo(59, 72, Trim(DefineCodBeneficiarioHeader()), u"Código do beneficiário")
      .A(73, 102, c.NomeCedente())
      .A(103, 132, nome)
      .Brancos(133, 142)
      .L(143, 143, u"1")
      .Data(144, 151, agora, u"ddmmyyyy")
      .Hora(152, 157, agora, u"hhmmss")
      .N(158, 163, NumeroRemessa, u"Número da remessa")
      .N(164, 166, fpLayoutVersaoArquivo, u"Versão do layout do arquivo")
      .N(167, 171, fpDensidadeGravacao)
      .L(172, 174, u"000")
      .L(175, 191, u"REMESSA-PRODUCAO ")
      .Brancos(192, 240);

  // The document has 15 columns here, 19 to 33, against 14 in the file header, so the fields after
  // it sit one column further right: the agency is in 54 to 58 here and in 53 to 57 there. Columns
  // cannot be copied from one record to the other unchanged.
  TRegistro lote(240);
  lote.N(1, 3, fpNumero, u"Número do banco")
      .L(4, 7, u"0001")
      .L(8, 8, u"1")
      .L(9, 9, u"R")
      .L(10, 11, u"01")
      .Brancos(12, 13)
      .N(14, 16, versaoLote, u"Versão do layout do lote")
      .Brancos(17, 17)
      .L(18, 18, DefineTipoInscricao())
      .Documento(19, 33, c.CNPJCPF(), u"CNPJ/CPF do beneficiário")
      .Brancos(34, 53)
      .NAgenciaConta(54, 58, c.Agencia(), u"Agência")
      .L(59, 59, DefineCampoDigitoAgencia())
      .NAgenciaConta(60, 72, c.Conta(), u"Conta")
      .Codigo(73, 73, c.ContaDigito(), u"Dígito da conta")
      .A(74, 103, c.NomeCedente())
      .Brancos(104, 143)
      .Brancos(144, 183)
      .N(184, 191, NumeroRemessa, u"Número da remessa")
      .Data(192, 199, DateOf(agora), u"ddmmyyyy")
      .L(200, 207, u"00000000")
      .L(208, 209, u"00")
      .Brancos(210, 240);

  // The break goes between the two records only, with none after the second. Moving out of both
  // records consumes them, so nothing may be read from either afterwards.
  return std::move(arquivo).Texto() + u"\r\n" + std::move(lote).Texto();
}

// --- Return reading ---------------------------------------------------------------------------------

void TZuvoBancoUnicredES::LerRetorno400(const TLinhasRetorno& ARetorno) {
  // A reference to the boleto the host works with: what is set on it below is seen by the host
  // directly, with no later step to confirm it.
  TZuvoBoleto& boleto = ZuvoBoleto();
  const std::u16string& cabecalho = ARetorno[0];
  // The default of -1 makes a field that is not a number differ from fpNumero, so such a file is
  // refused like that of another bank. The check comes before anything is changed in the boleto.
  if (LerInteiro(cabecalho, 77, 79, -1) != fpNumero)
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));

  const std::u16string nomeCedente = Trim(LerCampo(cabecalho, 47, 76));
  // With zeros in the field, or the default 0, the boleto keeps the date it already had.
  if (LerInteiro(cabecalho, 95, 100, 0) > 0) boleto.SetDataArquivo(LerData(cabecalho, 95, 100, u"ddmmyy", 0));
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(cabecalho, 101, 107, 0)));
  const std::u16string codigoEmpresa = Trim(LerCampo(cabecalho, 108, 121));

  // The beneficiary's data travel in the first line after the header.
  const std::u16string& primeira = ARetorno[1];
  // Type 1 is a person: the 11 digits of the CPF are at the right end of the 14 columns, 7 to 17,
  // and 4 to 6 are skipped. Any other type, the default 0 included, is read as a company with all
  // 14 columns from 4 to 17.
  const bool pessoaFisica = LerInteiro(primeira, 2, 3, 0) == 1;
  const std::u16string documento = pessoaFisica ? LerCampo(primeira, 7, 17) : LerCampo(primeira, 4, 17);
  const std::u16string agencia = Trim(LerCampoTamanho(primeira, 18, fpTamanhoAgencia));
  const std::u16string conta = Trim(LerCampo(primeira, 23, 30));
  const std::u16string digitoConta = LerCampo(primeira, 31, 31);

  ValidarDadosRetorno(agencia, conta, {}, false);
  // Chooses between two ways of reading: when true the file's beneficiary replaces the configured
  // one, when false the file has to belong to the one configured.
  const bool leCedente = boleto.LeCedenteRetorno();
  // The code is compared only when the host keeps its own beneficiary. When it takes the one in
  // the file, a different code is expected and copied below.
  if (!leCedente && !MesmoCodigoRetorno(codigoEmpresa, Cedente().CodigoCedente()))
    throw Exception(ZuvoStr(u"Código da Empresa do arquivo inválido"));

  // Changed on a copy and replaced whole; a document that fails its validation is left as it was,
  // since refusing it would lose every payment the file reports.
  TZuvoCedente cedente = Cedente();
  // Changes the copy alone: for a host that keeps its own beneficiary the copy is dropped at the
  // end and the configured type of person stays.
  cedente.SetTipoInscricao(pessoaFisica ? TZuvoPessoa::pFisica : TZuvoPessoa::pJuridica);
  if (leCedente) {
    DefineCNPJCPFCedenteRetorno(cedente, documento);
    cedente.SetCodigoCedente(codigoEmpresa);
    cedente.SetNomeCedente(nomeCedente);
    cedente.SetAgencia(agencia);
    cedente.SetConta(conta);
    cedente.SetContaDigito(digitoConta);
  }
  // Put in place only for a host that asked for the file's beneficiary; the checks above
  // hold either way.
  if (leCedente) Cedente() = cedente;

  // Comes after the checks of bank and beneficiary, so a file refused by them leaves the earlier
  // titles in the list.
  boleto.ListadeBoletos().Clear();
  // The nosso número read below has 17 columns, 46 to 62, against the 10 set in the constructor.
  // The guard is declared before the loop and lasts to the end of the method, so the wider limit
  // holds for every title and the former one returns even after an exception.
  Restaura<int> tamanho(fpTamanhoMaximoNossoNum, 17);

  // Read up to the last detail, whether or not a trailer follows.
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (linha.empty() || linha[0] != u'1') continue;
    // The title is in the list from this moment, and the setters below fill it in place.
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetNossoNumero(LerCampo(linha, 46, 62));
    DefineOcorrenciaRetorno(t, LerCampo(linha, 109, 110));
    if (const TDateTime d = DataRetorno(linha, 111); d != 0) t.SetDataOcorrencia(d);
    t.SetNumeroDocumento(LerCampo(linha, 117, 126));
    if (const TDateTime d = DataRetorno(linha, 147); d != 0) t.SetVencimento(d);
    t.SetValorDocumento(LerValor(linha, 153, 165));
    // A bank field that is not a number is stored as -1, which keeps it apart from a field of
    // zeros.
    t.Liquidacao().SetBanco(static_cast<int>(LerInteiro(linha, 166, 168, -1)));
    t.Liquidacao().SetAgencia(LerCampo(linha, 169, 172));
    t.Liquidacao().SetOrigem(u"");
    if (const TDateTime d = DataRetorno(linha, 176); d != 0) t.SetDataCredito(d);
    t.SetValorDespesaCobranca(LerValor(linha, 182, 188));
    t.SetValorAbatimento(LerValor(linha, 228, 240));
    t.SetValorDesconto(LerValor(linha, 241, 253));
    // What the payer paid; 306-318 is the net amount, after the bank's tariff.
    t.SetValorPago(LerValor(linha, 254, 266));
    // Copies the amount just stored by SetValorPago, so the two calls must keep this order.
    t.SetValorRecebido(t.ValorPago());
    t.SetValorMoraJuros(LerValor(linha, 267, 279));
    t.SetSeuNumero(LerCampo(linha, 280, 305));
    // "Complemento do Movimento", one code of up to eight characters (the notary's 101 to 170, the
    // letter codes "C10", "E10"); blanks mean no complement. 327-328 name the instruction answered.
    std::u16string codigo = Trim(LerCampo(linha, 319, 326));
    // Puts "00" in place of blanks so that CodComplementoMovimento gives its text for no
    // complement; an empty code would get an empty description.
    if (codigo.empty()) codigo = u"00";
    // The code and its description are added as a pair, one to each list, so that the same index
    // in both refers to the same complement.
    t.MotivoRejeicaoComando().Add(codigo);
    t.DescricaoMotivoRejeicaoComando().Add(CodComplementoMovimento(codigo));
  }
}

std::u16string TZuvoBancoUnicredES::DefineSeuNumeroRetorno(const std::u16string& ALinha) {
  // In CNAB 240 this reads the same columns, 59 to 73, as DefineNumeroDocumentoRetorno, so one
  // field of the line supplies both values. The other layouts keep the base class's reading.
  if (ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240) return LerCampo(ALinha, 59, 73);
  return TZuvoBancoUnicredRS::DefineSeuNumeroRetorno(ALinha);
}

std::u16string TZuvoBancoUnicredES::DefinerCnpjCPFRetorno240(const std::u16string& ALinha) {
  // Of the 14 columns, 19 to 32, a person's CPF takes the last 11. Reading from 19 would put the
  // three filler columns in front of it.
  if (LerInteiro(ALinha, 18, 18, 0) == 1) return OnlyNumber(LerCampo(ALinha, 22, 32));
  return DocumentoLimpo(LerCampo(ALinha, 19, 32));
}

std::u16string TZuvoBancoUnicredES::DefineNumeroDocumentoRetorno(const std::u16string& ALinha) {
  if (ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240) return LerCampo(ALinha, 59, 73);
  return TZuvoBancoUnicredRS::DefineNumeroDocumentoRetorno(ALinha);
}

void TZuvoBancoUnicredES::DefineRejeicaoComplementoRetorno(const std::u16string& ALinha, TZuvoTitulo& Titulo) {
  // Unlike LerRetorno400, blanks are not turned into "00" here: they add an empty code with an
  // empty description, and the two lists still grow together.
  const std::u16string codigo = Trim(LerCampo(ALinha, 214, 221));
  Titulo.MotivoRejeicaoComando().Add(codigo);
  Titulo.DescricaoMotivoRejeicaoComando().Add(CodComplementoMovimento(codigo));
}

// --- Code tables ------------------------------------------------------------------------------------

std::u16string TZuvoBancoUnicredES::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  // Goes from type to code and from code to wording: toRetornoLiquidado leads to code 6 and
  // "06-Liquidação Normal". A code that is not a number becomes 0, which has no row in kDescricao.
  return kTabelas.Descricao(false, StrToInt64Def(TipoOcorrenciaToCod(TipoOcorrencia), 0));
}

TZuvoTipoOcorrencia TZuvoBancoUnicredES::CodOcorrenciaToTipo(int CodOcorrencia) {
  return kTabelas.Tipo(false, CodOcorrencia);
}

std::u16string TZuvoBancoUnicredES::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  // Each type appears once in kRetorno, so a code from that table turned into its type and back
  // gives the same code. A second row for a type already there would break this.
  return kTabelas.Codigo(false, TipoOcorrencia);
}

std::u16string TZuvoBancoUnicredES::DescricaoDoCodigo(int codigo) { return kTabelas.Descricao(false, codigo); }

// The kind of occurrence is ignored: the motive names the instruction that gave rise to it, and
// that list is the same for every occurrence. A code without a row, such as 3, gets the fixed text
// below and not an empty one.
std::u16string TZuvoBancoUnicredES::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia, int CodMotivo) {
  if (const char16_t* texto = Texto(std::span<const CodigoTexto>(kInstrucaoOrigem), CodMotivo)) return ZuvoStr(texto);
  return ZuvoStr(u"XX – Evento Não Mapeado");
}

// The view points at string literals, which outlive the call; text built inside the method would
// be gone when the caller reads it. The columns take in the code and the two digits of days.
std::u16string_view TZuvoBancoUnicredES::ColunasDoProtesto(TZuvoLayoutRemessa familia) const {
  return familia == TZuvoLayoutRemessa::c240 ? u"221 a 223 do segmento P" : u"158 a 160";
}

TZuvoInstrucoesRemessa TZuvoBancoUnicredES::InstrucoesRemessa(TZuvoLayoutRemessa familia) const {
  // CNAB 400 gets the table above in place of the inherited one, with nothing merged from it;
  // every other family is answered by the base class.
  if (familia == TZuvoLayoutRemessa::c400) return kInstrucoes400;
  return TZuvoBancoUnicredRS::InstrucoesRemessa(familia);
}

// Describes one complement code for both return families: first the fixed "00", then codes that
// read as a number, then those with letters. An unknown code gives empty text, and the callers
// still store the code itself.
std::u16string TZuvoBancoUnicredES::CodComplementoMovimento(const std::u16string& Codigo) {
  // Has to come before the numeric branch, which turns away zero: "00" would otherwise get an
  // empty text. Only these two characters match, so "000" falls through and ends up empty.
  if (Codigo == u"00") return ZuvoStr(u"00 - Sem Complemento a informar");
  const bool c400 = ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c400;
  int64_t numero;
  if (TryStrToInt64(Codigo, numero)) {
    // The range is checked on the 64-bit value, before the casts to int below could cut it to
    // another number that happens to have a row.
    if (numero <= 0 || numero > INT32_MAX) return {};
    const char16_t* texto = Texto(std::span<const CodigoTexto>(kComplementoNumerico), static_cast<int>(numero));
    // Tried only after the common table fails, and only for CNAB 400: code 49 has a text there and
    // an empty description in CNAB 240.
    if (!texto && c400) texto = Texto(std::span<const CodigoTexto>(kComplementoNumerico400), static_cast<int>(numero));
    return texto ? ZuvoStr(texto) : std::u16string();
  }
  // Only codes that are not numbers get this far, such as "C10" or "E10".
  for (const SiglaTexto& l : kComplementoSigla)
    if (Codigo == l.codigo) return ZuvoStr(l.texto);
  if (c400)
    for (const SiglaTexto& l : kComplementoSigla400)
      if (Codigo == l.codigo) return ZuvoStr(l.texto);
  return {};
}

}  // namespace tavro
