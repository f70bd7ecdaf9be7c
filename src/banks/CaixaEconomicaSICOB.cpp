#include "banks/CaixaEconomicaSICOB.h"

#include "banks/CaixaEconomica.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>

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

// --- Return occurrence codes ----------------------------------------------------------------------

constexpr CodigoTipo kRetorno240[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {6, toRetornoLiquidado},
    {9, toRetornoBaixado},
    {12, toRetornoRecebimentoInstrucaoConcederAbatimento},
    {13, toRetornoRecebimentoInstrucaoCancelarAbatimento},
    {14, toRetornoRecebimentoInstrucaoAlterarVencimento},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoRetiradoDeCartorio},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoInstrucaoRejeitada},
    {27, toRetornoAlteracaoUsoCedente},
    {28, toRetornoDebitoTarifas},
    {30, toRetornoAlteracaoOutrosDadosRejeitada},
    {36, toRetornoConfirmacaoEmailSMS},
    {37, toRetornoEmailSMSRejeitado},
    {43, toRetornoEstornoProtesto},
    {44, toRetornoEstornoBaixaLiquidacao},
    {45, toRetornoRecebimentoInstrucaoAlterarDados},
    {51, toRetornoTituloDDAReconhecidoPagador},
    {52, toRetornoTituloDDANaoReconhecidoPagador},
    {53, toRetornoTituloDDARecusadoCIP},
};

constexpr CodigoTexto kDescricao240[] = {
    {2, u"02-Entrada Confirmada"},
    {3, u"03-Entrada Rejeitada"},
    {4, u"04-Transferência de Carteira/Entrada"},
    {5, u"05-Transferência de Carteira/Baixa"},
    {6, u"06-Liquidação"},
    {9, u"09-Baixa"},
    {12, u"12-Confirmação Recebimento Instrução de Abatimento"},
    {13, u"13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, u"14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {17, u"17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, u"19-Confirmação Recebimento Instrução de Protesto"},
    {20, u"20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, u"23-Remessa a Cartório"},
    {24, u"24-Retirada de Cartório e Manutenção em Carteira"},
    {25, u"25-Protestado e Baixado"},
    {26, u"26-Instrução Rejeitada"},
    {27, u"27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, u"28-Débito de Tarifas/Custas"},
    {30, u"30-Alteração de Dados Rejeitada"},
    {36, u"36-Confirmação de envio de e-mail/SMS"},
    {37, u"37-Envio de e-mail/SMS rejeitado"},
    {43, u"43-Estorno de Protesto/Sustação"},
    {44, u"44-Estorno de Baixa/Liquidação"},
    {45, u"45-Alteração de Dados"},
    {51, u"51-Título DDA reconhecido pelo sacado"},
    {52, u"52-Título DDA não reconhecido pelo sacado"},
    {53, u"53-Título DDA recusado pela CIP"},
};

constexpr CodigoTipo kRetorno400[] = {
    {1, toRetornoRegistroConfirmado},
    {2, toRetornoBaixado},
    {3, toRetornoAbatimentoConcedido},
    {4, toRetornoAbatimentoCancelado},
    {5, toRetornoVencimentoAlterado},
    {6, toRetornoAlteracaoUsoCedente},
    {7, toRetornoPrazoProtestoAlterado},
    {8, toRetornoPrazoDevolucaoAlterado},
    {9, toRetornoDadosAlterados},
    {10, toRetornoAlteracaoReemissaoBloquetoConfirmada},
    {11, toRetornoAlteracaoOpcaoProtestoParaDevolucaoConfirmada},
    {12, toRetornoAlteracaoOpcaoDevolucaoParaProtestoConfirmada},
    {20, toRetornoTituloEmSer},
    {21, toRetornoLiquidado},
    {22, toRetornoLiquidadoEmCartorio},
    {23, toRetornoBaixadoPorDevolucao},
    {24, toRetornoBaixadoFrancoPagamento},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoEncaminhadoACartorio},
    {27, toRetornoProtestoSustado},
    {28, toRetornoEstornoProtesto},
    {29, toRetornoProtestoOuSustacaoEstornado},
    {30, toRetornoRecebimentoInstrucaoAlterarDados},
    {31, toRetornoTarifaDeManutencaoDeTitulosVencidos},
    {32, toRetornoOutrasTarifasAlteracao},
    {33, toRetornoEstornoBaixaLiquidacao},
    {34, toRetornoTransferenciaCarteiraEntrada},
    {35, toRetornoTransferenciaCarteiraBaixa},
    {99, toRetornoRegistroRecusado},
};

constexpr CodigoTexto kDescricao400[] = {
    {1, u"01-Entrada Confirmada"},
    {2, u"02-Baixa Confirmada"},
    {3, u"03-Abatimento Concedido"},
    {4, u"04-Abatimento Cancelado"},
    {5, u"05-Vencimento Alterado"},
    {6, u"06-Uso da Empresa Alterado"},
    {7, u"07-Prazo de Protesto Alterado"},
    {8, u"08-Prazo de Devolução Alterado"},
    {9, u"09-Alteração Confirmada"},
    {10, u"10-Alteração com Reemissão de Bloqueto Confirmada"},
    {11, u"11-Alteração da Opção de Protesto para Devolução"},
    {12, u"12-Alteração da Opção de Devolução para Protesto"},
    {20, u"20-Em Ser"},
    {21, u"21-Liquidação"},
    {22, u"22-Liquidação em Cartório"},
    {23, u"23-Baixa por Devolução"},
    {24, u"24-Baixa por Franco Pagamento"},
    {25, u"25-Baixa por Protesto"},
    {26, u"26-Título Enviado para Cartório"},
    {27, u"27-Sustação de Protesto"},
    {28, u"28-Estorno de Protesto"},
    {29, u"29-Estorno de Sustação de Protesto"},
    {30, u"30-Alteração de Título"},
    {31, u"31-Tarifa sobre Título Vencido"},
    {32, u"32-Outras Tarifas de Alteração"},
    {33, u"33-Estorno de Baixa / Liquidação"},
    {34, u"34-Transferência de Carteira/Entrada"},
    {35, u"35-Transferência de Carteira/Baixa"},
    {99, u"99-Rejeição do Título"},
};

constexpr TabelasOcorrencia kOcorrencias{kRetorno240, kRetorno400, {}, kDescricao240, kDescricao400, {}};

// --- Remittance codes -----------------------------------------------------------------------------

// No manual of SICOB's is kept: both tables are the ones its records have always carried. The
// CNAB 400 detail's instruction; code 10 reads back as the cancellation of protest or write-off,
// the kind of its first row. 09 "Protestar" is left out: the detail carries a protest's days only
// beside the bank's protest instruction in "Instrução 1", a code of the host's that no table here
// knows, and a protest sent without it would ask the bank for nothing it could act on.
constexpr TZuvoInstrucaoRemessa kInstrucoes400[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaAlterarControleParticipante, u"07"},
    {toRemessaAlterarNumeroControle, u"08"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"10"},
    {toRemessaCancelarInstrucaoProtesto, u"10"},
    {toRemessaDispensarJuros, u"11"},
    {toRemessaAlterarNomeEnderecoSacado, u"12"},
    {toRemessaOutrasOcorrencias, u"31"},
    {toRemessaCancelarDesconto, u"32"},
};

// The movement code of the CNAB 240 segments, a numbering of its own.
constexpr TZuvoInstrucaoRemessa kInstrucoes240[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaConcederDesconto, u"07"},
    {toRemessaCancelarDesconto, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaCancelarInstrucaoProtesto, u"10"},
    {toRemessaDispensarJuros, u"31"},
};

// --- Reasons ----------------------------------------------------------------------------------------

// Rejections and confirmations: the rows whose texts this layout holds. Other codes of the bank's
// list read without a description.
constexpr CodigoTexto kMotivoRejeicao[] = {
    {1, u"01-Código do banco inválido"},
    {2, u"02-Código do registro inválido."},
    {4, u"04-Transferência de Carteira/Entrada."},
    {8, u"08-Nosso número inválido."},
    {9, u"09-Nosso número duplicado."},
    {60,
     u"60-Movimento para título não cadastrado. Erro genérico para as situações:\r\n"
     u"“Cedente não cadastrado” ou\r\n"
     u"“Agência Cedente não cadastrada ou desativada”."},
    {77, u"77-Código da remessa inválido"},
    {79, u"79-Número seqüencial do arquivo inválido."},
    {81, u"81-Literal ‘REMESSA-TESTE’ válida somente para fase de testes."},
    {82, u"82-Literal ‘REMESSA-TESTE’ obrigatório para fase de testes."},
    {98, u"98-Quantidade de registros no arquivo divergente."},
};

// Where a title was settled or written off.
constexpr CodigoTexto kMotivoLiquidacao[] = {
    {2, u"02-Casas Lotéricas."},
    {3, u"03-Liquidação no próprio Banco."},
    {4, u"04-Compensação Eletrônica."},
    {5, u"05-Compensação Convencional."},
    {6, u"06-Outros Canais."},
    {7, u"07-Correspondente Não Bancário."},
    {8, u"08-Em Cartório."},
    {9, u"09-Comandada Banco."},
    {10, u"10-Comandada Cliente Arquivo."},
};

constexpr CodigoTexto kMotivoTarifa[] = {
    {1, u"01-Tarifa de Extrato de Posição"},
    {2, u"02-Tarifa de Manutenção de Título Vencido"},
    {3, u"03-Tarifa de Sustação"},
    {4, u"04-Tarifa de Protesto"},
    {5, u"05-Tarifa de Outras Instruções"},
    {6, u"06-Tarifa de Outras Ocorrências"},
    {7, u"07-Tarifa de Envio de Duplicata ao Sacado"},
    {8, u"08-Custas de Protesto"},
    {9, u"09-Custas de Sustação de Protesto"},
    {10, u"10-Custas de Cartório Distribuidor"},
    {11, u"11-Custas de Edital"},
};

// --- Record field rules -----------------------------------------------------------------------------


// No manual of SICOB's is kept: the species its records have always carried, the CNAB 400 ones, and
// in the CNAB 240 FEBRABAN's 01 to 22 with 99 for "others".
constexpr TZuvoEspecieDoc kEspecies400[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"RC", u"05"}, {u"LC", u"08"}, {u"DS", u"12"}, {u"ND", u"13"},
};
constexpr TZuvoEspecieDoc kEspecies240[] = {
    {u"CH", u"01"},  {u"DM", u"02"},  {u"DMI", u"03"}, {u"DS", u"04"},  {u"DSI", u"05"}, {u"DR", u"06"},
    {u"LC", u"07"},  {u"NCC", u"08"}, {u"NCE", u"09"}, {u"NCI", u"10"}, {u"NCR", u"11"}, {u"NP", u"12"},
    {u"NPR", u"13"}, {u"TM", u"14"},  {u"TS", u"15"},  {u"NS", u"16"},  {u"RC", u"17"},  {u"FAT", u"18"},
    {u"ND", u"19"},  {u"AP", u"20"},  {u"ME", u"21"},  {u"PC", u"22"},  {u"OU", u"99"},
};

// The wallet a return file names by its code; a code of no wallet stays a number, which the
// title keeps as no wallet, as for any bank without a wallet size.
std::u16string CarteiraDoCodigo(const std::u16string& codigo) {
  static constexpr std::pair<std::u16string_view, std::u16string_view> kCarteiras[] = {
      {u"11", u"CS"}, {u"12", u"CR"}, {u"14", u"SR"}, {u"41", u"DE"}};
  for (const auto& [numero, carteira] : kCarteiras)
    if (codigo == numero) return std::u16string(carteira);
  return codigo;
}

// The last `n` characters; all of a shorter text.
std::u16string Ultimos(const std::u16string& texto, size_t n) {
  return texto.size() > n ? texto.substr(texto.size() - n) : texto;
}

// The agreement's operation: its first three digits, 0 when it has none. The agreement is a number:
// one with a letter, or any other character, would be another operation's.
int Operacao(const std::u16string& convenio) {
  SoDigitosNoCodigoBarras(Trim(convenio), u"Convênio");
  return StrToIntDef(Copy(convenio, 1, 3), 0);
}

// The postal code goes as its digits; one with letters is refused rather than reduced to its
// digits, which would be another number.
std::u16string SemLetras(const std::u16string& texto, const char16_t* campo) {
  for (char16_t ch : texto)
    if ((ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z'))
      throw Exception(Format(u"%s \"%s\" inválido: não pode conter letras", {campo, texto}));
  return OnlyNumber(texto);
}

// An instruction code of the title, two digits; a longer one would become another instruction.
std::u16string Instrucao(const std::u16string& codigo, const char16_t* campo) {
  const std::u16string aparado = Trim(codigo);
  if (aparado.size() > 2 || (!aparado.empty() && !StrIsNumber(aparado)))
    throw Exception(Format(u"%s \"%s\" inválida: informe um código de até 2 dígitos", {campo, codigo}));
  return aparado;
}

}  // namespace

TZuvoEspeciesDoc TZuvoCaixaEconomicaSICOB::EspeciesDoc(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kEspecies240;
  return kEspecies400;
}

TZuvoInstrucoesRemessa TZuvoCaixaEconomicaSICOB::InstrucoesRemessa(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kInstrucoes240;
  return kInstrucoes400;
}

std::u16string_view TZuvoCaixaEconomicaSICOB::ColunasDoProtesto(TZuvoLayoutRemessa familia) const {
  return familia == TZuvoLayoutRemessa::c240 ? u"221 a 223" : u"157 a 158 e 392 a 393";
}

TZuvoCaixaEconomicaSICOB::TZuvoCaixaEconomicaSICOB(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 0;
  fpNome = u"Caixa Economica Federal";
  fpNumero = 104;
  // The size depends on the wallet and the agreement.
  fpTamanhoMaximoNossoNum = 0;
  fpTamanhoAgencia = 5;
  fpTamanhoConta = 8;
  fpCarteiras = {u"CS", u"CR", u"SR", u"DE"};
  // One entry; its last line holds the bank's site centred in 23 characters.
  fpOrientacoesBanco->Add(
      ZuvoStr(u"SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
              u"Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
              u"Ouvidoria: 0800 725 7474") +
      u"\r\n"
      u"   www.caixa.gov.br    ");
}

std::u16string TZuvoCaixaEconomicaSICOB::GetLocalPagamento() {
  return ZuvoStr(u"Preferencialmente nas Casas Lotéricas até o valor limite");
}

void TZuvoCaixaEconomicaSICOB::EhObrigatorioAgenciaDV() {}

// --- Beneficiary fields -------------------------------------------------------------------------------

std::u16string TZuvoCaixaEconomicaSICOB::Agencia4() const {
  const std::u16string& agencia = Cedente().Agencia();
  std::u16string digitos = Trim(agencia);
  if (!digitos.empty() && !StrIsNumber(digitos))
    throw Exception(Format(u"Agência (pAgencia) \"%s\" inválida: informe apenas dígitos", {agencia}));
  digitos.erase(0, std::min(digitos.find_first_not_of(u'0'), digitos.size()));
  // The barcode and the records carry four digits: a fifth significant one would be another agency.
  if (digitos.size() > 4)
    throw Exception(Format(u"Agência (pAgencia) \"%s\" inválida para a Caixa (SICOB): deve ter até 4 dígitos", {agencia}));
  return PadLeft(digitos, 4, u'0');
}

std::u16string TZuvoCaixaEconomicaSICOB::CodigoCedente() const {
  const std::u16string& codigo = Cedente().CodigoCedente();
  const std::u16string aparado = Trim(codigo);
  // The operation and the code make eleven digits; more, or other characters, would name another
  // beneficiary in the barcode and the records.
  if (aparado.size() > 11 || (!aparado.empty() && !StrIsNumber(aparado)))
    throw Exception(Format(u"Código do cedente (pCodigoCedente) \"%s\" inválido para a Caixa (SICOB): informe até 11 dígitos",
                           {codigo}));
  return aparado;
}

std::u16string TZuvoCaixaEconomicaSICOB::DigitoAgencia() const {
  const std::u16string& digito = Cedente().AgenciaDigito();
  // A "0" in place of a blank would be another digit the bank checks.
  if (Trim(digito).empty()) throw Exception(ZuvoStr(u"Dígito da agência do cedente (pAgenciaDigito) não informado"));
  if (digito.size() > 1 || !CharIsNum(digito[0]))
    throw Exception(Format(u"Dígito da agência (pAgenciaDigito) \"%s\" inválido: deve ser um dígito", {digito}));
  return digito;
}

// --- Nosso número and barcode -------------------------------------------------------------------------

int TZuvoCaixaEconomicaSICOB::CalcularTamMaximoNossoNumero(std::u16string_view Carteira, const std::u16string&,
                                                           const std::u16string& Convenio) {
  return Operacao(Convenio) == 870 && Carteira == u"SR" ? 15 : 10;
}

std::u16string TZuvoCaixaEconomicaSICOB::FormataNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  const std::u16string n = OnlyNumber(ZuvoTitulo.NossoNumero());
  const std::u16string& carteira = ZuvoTitulo.Carteira();
  std::u16string marca;
  size_t sequencia = 9;
  if (carteira == u"SR") {
    const bool eletronica =
        Operacao(Cedente().Convenio()) == 870 && Cedente().TipoCarteira() == TZuvoTipoCarteira::tctEletronica;
    marca = eletronica ? u"8" : u"82";
    sequencia = eletronica ? 14 : 8;
  } else if (carteira == u"CS") {
    sequencia = 10;
  } else {
    marca = u"9";
  }
  // The wallet's mark takes the place of the leading digits. Those may be zeros or the mark itself
  // (a number given in its printed form, or read back from a file); any other digit would be lost
  // and the title would take the number of another one.
  if (n.size() > sequencia) {
    std::u16string resto = n.substr(0, n.size() - sequencia);
    resto.erase(0, std::min(resto.find_first_not_of(u'0'), resto.size()));
    if (!resto.empty() && resto != marca)
      throw Exception(Format(u"Nosso Número \"%s\" inválido para a carteira \"%s\" da Caixa (SICOB): informe até %d "
                             u"dígitos",
                             {ZuvoTitulo.NossoNumero(), carteira, static_cast<int>(sequencia)}));
  }
  // A number shorter than its form (stored before the wallet or the agreement changed) is
  // zero-filled: blanks in a nosso número would go into the barcode.
  return marca + PadLeft(Ultimos(n, sequencia), static_cast<int>(sequencia), u'0');
}

std::u16string TZuvoCaixaEconomicaSICOB::CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) {
  // Weights 9 down to 2 from the right; the remainder itself is the digit, 10 written as 0.
  fpModulo->CalculoPadrao();
  fpModulo->SetMultiplicadorInicial(9);
  fpModulo->SetMultiplicadorFinal(2);
  fpModulo->SetDocumento(OnlyNumber(FormataNossoNumero(ZuvoTitulo)));
  fpModulo->Calcular();
  const int resto = fpModulo->ModuloFinal();
  return resto == 10 ? u"0" : IntToStr(resto);
}

std::u16string TZuvoCaixaEconomicaSICOB::CalcularDVAgCD(bool Header) {
  const TZuvoCedente& c = Cedente();
  fpModulo->CalculoPadrao();
  fpModulo->SetDocumento(c.Agencia() + PadLeft(Ultimos(c.CodigoCedente(), 8), Header ? 8 : 12, u'0'));
  fpModulo->Calcular();
  return IntToStr(fpModulo->DigitoFinal());
}

std::u16string TZuvoCaixaEconomicaSICOB::CalcularDVCedente(TZuvoTitulo&, bool ComAgencia) {
  const TZuvoCedente& c = Cedente();
  fpModulo->CalculoPadrao();
  fpModulo->SetDocumento(ComAgencia ? Ultimos(c.Agencia(), 4) + Ultimos(c.CodigoCedente(), 11)
                                    : Ultimos(c.CodigoCedente(), 8));
  fpModulo->Calcular();
  return IntToStr(fpModulo->DigitoFinal());
}

int TZuvoCaixaEconomicaSICOB::RetornaCodCarteira(const std::u16string& Carteira) {
  if (Carteira == u"CR") return 12;
  if (Carteira == u"SR") return 14;
  if (Carteira == u"DE") return 41;
  return 11;
}

// The bank's wallets are the four codes. Any other text used to be written as wallet 11 (CS)
// while its barcode took the form of CR: letters that name none of them are refused wherever the
// wallet is read. A title of a return file whose wallet is blank, or a code of none, keeps its
// barcode; a title the host gives with such a wallet (a number is held blank) is refused where it
// enters and wherever it goes to the bank (fpCarteiras, the door's list), for the same reason: its
// boleto would carry the "9..." nosso número while the CNAB 400 registered wallet 11 without one.
void TZuvoCaixaEconomicaSICOB::ValidarCarteira(const TZuvoTitulo& ZuvoTitulo) const {
  const std::u16string& carteira = ZuvoTitulo.Carteira();
  const bool letras = std::any_of(carteira.begin(), carteira.end(), [](char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
  });
  if (letras && std::find(fpCarteiras.begin(), fpCarteiras.end(), carteira) == fpCarteiras.end())
    throw Exception(
        Format(u"Carteira (pCarteira) \"%s\" inválida para a Caixa (SICOB): use CS, CR, SR ou DE", {carteira}));
}

std::u16string TZuvoCaixaEconomicaSICOB::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  const std::u16string f = FormataNossoNumero(ZuvoTitulo);
  const std::u16string c = PadLeft(CodigoCedente(), 11, u'0');
  const std::u16string g = Agencia4();
  if (f.size() <= 11) return f + g + c;
  // The electronic form carries only the last five digits of the code, and its marker "87".
  return Ultimos(c, 5) + g + u"87" + Ultimos(f, 14);
}

// --- Printed fields -------------------------------------------------------------------------------------

std::u16string TZuvoCaixaEconomicaSICOB::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  return FormataNossoNumero(ZuvoTitulo) + u"-" + CalcularDigitoVerificador(ZuvoTitulo);
}

std::u16string TZuvoCaixaEconomicaSICOB::MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) {
  const std::u16string codigo = CodigoCedente();
  const std::u16string operacao = codigo.size() > 8 ? Ultimos(codigo.substr(0, codigo.size() - 8), 3) : u"";
  return Agencia4() + u"." + operacao + u"." + Ultimos(codigo, 8) + u"-" + CalcularDVCedente(ZuvoTitulo, true);
}

// --- CNAB 240 -----------------------------------------------------------------------------------------------

std::u16string TZuvoCaixaEconomicaSICOB::GerarRegistroHeader240(int NumeroRemessa) {
  const TZuvoCedente& c = Cedente();
  // The beneficiary's check digits are those of the first title; they depend only on the beneficiary.
  TZuvoTitulo& primeiro = ZuvoBoleto().ListadeBoletos()[0];
  const std::u16string agencia4 = Agencia4();
  const std::u16string codigo = CodigoCedente();
  const std::u16string codigo8 = Ultimos(codigo, 8);
  const std::u16string dvComAgencia = CalcularDVCedente(primeiro, true);
  const std::u16string dvSemAgencia = CalcularDVCedente(primeiro, false);
  const std::u16string dvAgCD = CalcularDVAgCD(true);
  const TDateTime agora = Now();

  TRegistro arquivo(240);
  arquivo.N(1, 3, fpNumero)
      .L(4, 7, u"0000")
      .L(8, 8, u"0")
      .Brancos(9, 17)
      .L(18, 18, DefineTipoInscricao())
      .DocumentoEsquerda(19, 32, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .N(33, 36, agencia4)
      .NEsquerda(37, 47, codigo, u"Código do cedente")
      .L(48, 48, dvComAgencia)
      .Brancos(49, 52)
      .NAgenciaConta(53, 57, c.Agencia(), u"Agência")
      .L(58, 58, DigitoAgencia())
      .N(59, 70, codigo8)
      .L(71, 71, dvSemAgencia)
      .L(72, 72, dvAgCD)
      .A(73, 102, c.NomeCedente())
      .A(103, 142, u"CAIXA ECONOMICA FEDERAL")
      .L(143, 143, u"1")
      .Data(144, 151, agora, u"ddmmyyyy")
      .Hora(152, 157, agora, u"hhmmss")
      .N(158, 163, NumeroRemessa, u"Número da remessa")
      .L(164, 166, u"030")
      .L(167, 171, u"00000")
      .Brancos(172, 191)
      .A(192, 211, ZuvoBoleto().Homologacao() ? u"REMESSA-TESTE" : u"REMESSA-PRODUCAO")
      .Brancos(212, 240);

  TRegistro lote(240);
  lote.N(1, 3, fpNumero)
      .L(4, 7, u"0001")
      .L(8, 8, u"1")
      .L(9, 9, u"R")
      .L(10, 11, u"01")
      .L(12, 13, u"00")
      .L(14, 16, u"020")
      .Brancos(17, 17)
      .L(18, 18, DefineTipoInscricao())
      .Documento(19, 33, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .N(34, 37, agencia4)
      .NEsquerda(38, 48, codigo, u"Código do cedente")
      .L(49, 49, dvComAgencia)
      .Brancos(50, 53)
      .NAgenciaConta(54, 58, c.Agencia(), u"Agência")
      .L(59, 59, DigitoAgencia())
      .N(60, 71, codigo8)
      .L(72, 72, dvSemAgencia)
      .L(73, 73, dvAgCD)
      .A(74, 103, c.NomeCedente())
      .Brancos(104, 143)
      .Brancos(144, 183)
      .N(184, 191, NumeroRemessa, u"Número da remessa")
      .Data(192, 199, agora, u"ddmmyyyy")
      .L(200, 207, u"00000000")
      .Brancos(208, 240);
  return arquivo.Texto() + u"\r\n" + lote.Texto();
}

std::u16string TZuvoCaixaEconomicaSICOB::GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  RecusaSemCampos(ZuvoTitulo, fpNome, {.negativacao = true, .instrucao3 = true});
  using enum TZuvoPessoa;
  using enum TZuvoResponEmissao;
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  const TZuvoSacadoAvalista& avalista = s.SacadoAvalista();
  TZuvoTitulo& primeiro = ZuvoBoleto().ListadeBoletos()[0];

  const std::u16string movimento = CodigoInstrucaoRemessa(t.OcorrenciaOriginal().Tipo(), TZuvoLayoutRemessa::c240);

  std::u16string emissao;
  switch (c.ResponEmissao()) {
    case tbCliEmite: emissao = u"22"; break;
    case tbBancoEmite: emissao = u"11"; break;
    case tbBancoReemite: emissao = u"41"; break;
    case tbBancoNaoReemite: emissao = u"52"; break;
    default:
      throw Exception(Format(u"Responsável pela emissão \"%s\" sem código no CNAB 240 da Caixa (SICOB)",
                             {EnumName(c.ResponEmissao())}));
  }

  std::u16string tipoSacado;
  switch (s.TipoPessoa()) {
    case pFisica: tipoSacado = u"1"; break;
    case pJuridica: tipoSacado = u"2"; break;
    case pOutras: tipoSacado = u"9"; break;
    default:
      throw Exception(Format(u"Tipo de pessoa do sacado \"%s\" sem código no CNAB 240 da Caixa (SICOB): informe "
                             u"pFisica, pJuridica ou pOutras",
                             {EnumName(s.TipoPessoa())}));
  }
  std::u16string tipoAvalista = u" ";
  switch (avalista.TipoPessoa()) {
    case pFisica: tipoAvalista = u"1"; break;
    case pJuridica: tipoAvalista = u"2"; break;
    case pOutras: tipoAvalista = u"9"; break;
    default: break;
  }

  // The codes of Caixa's CNAB 240 (C018, C021): interest "1" an amount a day or "2" a monthly rate,
  // the discount "1" an amount or "2" a percentage up to its date; another kind goes as the one it
  // comes to exactly, or is refused naming it.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia, UnidadeJuros::TaxaMensal}, 2, fpNome);
  const bool comJuros = t.ValorMoraJuros() > Currency();
  using enum TZuvoTipoDesconto;
  const DescontoRegistro desconto =
      DescontoRemessa(t, 1, {tdValorFixoAteDataInformada, tdPercentualAteDataInformada}, 2, fpNome);
  const int diasProtesto = caixa::DiasProtestoSemBaixa(t, fpNome);
  const bool protesto = diasProtesto > 0;

  // Every segment opens the same way; they are numbered three to a title across the batch.
  auto segmento = [&](char16_t letra) {
    TRegistro r(240);
    r.N(1, 3, fpNumero)
        .L(4, 7, u"0001")
        .L(8, 8, u"3")
        .N(9, 13, ++fpQtdRegsLote, u"Sequencial do registro no lote")
        .L(14, 14, std::u16string(1, letra))
        .Brancos(15, 15)
        .L(16, 17, movimento);
    return r;
  };

  TRegistro p = segmento(u'P');
  p.NAgenciaConta(18, 22, c.Agencia(), u"Agência")
      .L(23, 23, DigitoAgencia())
      .N(24, 35, Ultimos(CodigoCedente(), 8))
      .L(36, 36, CalcularDVCedente(primeiro, false))
      .L(37, 37, CalcularDVAgCD(false))
      .Brancos(38, 46)
      .NDigitos(47, 57, FormataNossoNumero(t) + CalcularDigitoVerificador(t), u"Nosso Número")
      .L(58, 58, u"1")
      .L(59, 59, u"1")
      .L(60, 60, u"2")
      .L(61, 62, emissao)
      .Codigo(63, 73, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Brancos(74, 77)
      .Data(78, 85, t.Vencimento(), u"ddmmyyyy")
      .Valor(86, 100, t.ValorDocumento(), u"Valor do documento")
      .L(101, 105, u"00000")
      .L(106, 106, u"0")
      .A(107, 108, CodigoEspecieDoc(t, TZuvoLayoutRemessa::c240))
      .L(109, 109, t.Aceite() == TZuvoAceiteTitulo::atSim ? u"A" : u"N")
      .Data(110, 117, t.DataDocumento(), u"ddmmyyyy")
      .L(118, 118, !comJuros ? u"0" : juros.unidade == UnidadeJuros::TaxaMensal ? u"2" : u"1")
      .Data(119, 126, PrimeiroDiaAposVencimento(DataJurosRemessa(t), t.Vencimento()), u"ddmmyyyy")
      .N(127, 141, juros.digitos, u"Juros de mora")
      .N(142, 142, static_cast<int64_t>(desconto.tipo))
      .Data(143, 150, desconto.data, u"ddmmyyyy")
      .N(151, 165, desconto.digitos, u"Desconto")
      .Valor(166, 180, t.ValorIOF(), u"IOF")
      .Valor(181, 195, t.ValorAbatimento(), u"Abatimento")
      .Codigo(196, 220, TrimRight(Trim(t.SeuNumero()).empty() ? t.NumeroDocumento() : t.SeuNumero()), kNumeroDocumento)
      .L(221, 221, protesto ? u"1" : u"3")
      .N(222, 223, diasProtesto, u"Dias para protesto")
      // The bank takes code 2 (do not write off) only beside protest code 1, and code 1 with no
      // days writes the title off the day after it falls due, when a late payer could still pay:
      // without a write-off date a title not sent to protest is written off 99 days after the due
      // date.
      .L(224, 227, BaixaFebraban(t, protesto ? u"2000" : u"1099"))
      .L(228, 229, u"09")
      .Brancos(230, 239)
      .Brancos(240, 240);

  TRegistro q = segmento(u'Q');
  q.L(18, 18, tipoSacado)
      .Documento(19, 33, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(34, 73, s.NomeSacado())
      .A(74, 113, LogradouroComNumero(s.Logradouro(), u" ", s.Numero(), 40) + u" " + s.Complemento())
      .A(114, 128, s.Bairro())
      .NDigitos(129, 136, SemLetras(s.CEP(), u"CEP do sacado"), u"CEP do sacado")
      .A(137, 151, s.Cidade())
      .A(152, 153, s.UF())
      .L(154, 154, tipoAvalista)
      .DocumentoSeHouver(155, 169, avalista.CNPJCPF(), u"CNPJ/CPF do sacador avalista")
      .A(170, 209, avalista.NomeAvalista())
      .Brancos(210, 212)
      .Brancos(213, 232)
      .Brancos(233, 240);

  TRegistro r = segmento(u'R');
  r.Brancos(18, 65)
      // Code 1 beside an amount, code 2 beside a percentage: a fixed fine beside code 2 would charge
      // its digits as a rate.
      .L(66, 66, CodigoMultaFebraban(t))
      .Data(67, 74, PrimeiroDiaAposVencimento(DataMultaRemessa(t), t.Vencimento()), u"ddmmyyyy")
      .N(75, 89, MultaRemessa(t, UnidadeMulta::DoTitulo, 2, fpNome), u"Multa")
      .Brancos(90, 99)
      .Brancos(100, 139)
      .Brancos(140, 179)
      .Brancos(180, 240);

  return p.Texto() + u"\r\n" + q.Texto() + u"\r\n" + r.Texto();
}

std::u16string TZuvoCaixaEconomicaSICOB::GerarRegistroTrailler240(TStringList& ARemessa) {
  // The header is one item of the list, each title another.
  const int64_t titulos = ARemessa.Count() - 1;

  TRegistro lote(240);
  lote.N(1, 3, fpNumero)
      .L(4, 7, u"0001")
      .L(8, 8, u"5")
      .Brancos(9, 17)
      .N(18, 23, 3 * titulos + 2, u"Registros do lote")
      .N(24, 29, fpQtdRegsCobranca, u"Títulos do lote")
      .Valor(30, 46, fpVlrRegsCobranca, u"Valor dos títulos do lote")
      .Brancos(47, 52)
      .Brancos(53, 69)
      .Zeros(70, 75)
      .Zeros(76, 92)
      .Brancos(93, 98)
      .Brancos(99, 115)
      .Brancos(116, 123)
      .Brancos(124, 240);

  TRegistro arquivo(240);
  arquivo.N(1, 3, fpNumero)
      .L(4, 7, u"9999")
      .L(8, 8, u"9")
      .Brancos(9, 17)
      .L(18, 23, u"000001")
      .N(24, 29, 3 * titulos + 4, u"Registros do arquivo")
      .Brancos(30, 35)
      .Brancos(36, 240);

  fpQtdRegsLote = 0;
  return lote.Texto() + u"\r\n" + arquivo.Texto();
}

// --- CNAB 400 -----------------------------------------------------------------------------------------------

void TZuvoCaixaEconomicaSICOB::GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) {
  const TZuvoCedente& c = Cedente();
  TZuvoTitulo& primeiro = ZuvoBoleto().ListadeBoletos()[0];
  TRegistro r(400);
  r.L(1, 11, u"01REMESSA01")
      .A(12, 26, u"COBRANCA")
      .NDigitos(27, 42, OnlyNumber(MontarCampoCodigoCedente(primeiro)), u"Código do cedente")
      .Brancos(43, 46)
      .A(47, 76, c.NomeCedente())
      .L(77, 79, u"104")
      .A(80, 94, u"C ECON FEDERAL")
      .Data(95, 100, Now(), u"ddmmyy")
      .Brancos(101, 389)
      .N(390, 394, NumeroRemessa, u"Número da remessa")
      .L(395, 400, u"000001");
  ARemessa.Add(UpperCase(r.Texto()));
}

void TZuvoCaixaEconomicaSICOB::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();

  const int carteira = RetornaCodCarteira(t.Carteira());
  // Titles the bank numbers itself (CS, and CR where the bank issues the boleto) go without a
  // number of their own when the host gave none; one the host gave is the number the barcode,
  // the printed boleto and the CNAB 240 carry, and goes here too, so that all name one title.
  const bool numerado = NomeiaNossoNumero(t);
  const bool comNossoNumero = numerado || carteira == 14 || carteira == 41 ||
                              (carteira == 12 && c.ResponEmissao() == TZuvoResponEmissao::tbCliEmite);
  const std::u16string nossoNumero = comNossoNumero ? FormataNossoNumero(t) : u"0000000000";
  const std::u16string digito = comNossoNumero ? CalcularDigitoVerificador(t) : u" ";

  // Without a protest the title is to be returned: the record asks for it, and the title keeps
  // the host's instruction (a writer changes nothing in the titles it writes). No protest goes
  // beside an instruction that withdraws it or writes the title off.
  const int diasProtesto = DiasProtestoRemessa(t);
  const bool protesto = diasProtesto > 0;
  const std::u16string instrucao1 = protesto ? Instrucao(t.Instrucao1(), u"Instrução 1") : u"07";
  const std::u16string instrucao2 = Instrucao(t.Instrucao2(), u"Instrução 2");

  // Interest an amount a day and the discount an amount up to its date: a rate or a percentage goes
  // as the amount it comes to, or is refused naming it.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia}, 2, fpNome);
  const DescontoRegistro desconto = DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);
  std::u16string dataDesconto = u"000000";
  if (desconto.digitos > 0)
    // A discount without its date runs to the due date.
    dataDesconto = FormatarDataRegistro(t.DataDesconto() > EncodeDate(2000, 1, 1) ? t.DataDesconto() : t.Vencimento(),
                                        u"ddmmyy");
  // The record carries the fine as an amount, from the day after the due date; a fine the host
  // gives as an amount is that amount, not a percentage of the title.
  ExigeMultaDoDiaSeguinte(t, fpNome);
  const int64_t multa = MultaRemessa(t, UnidadeMulta::Valor, 2, fpNome);
  // 352-357 is the date of interest for this layout, and of the fine in Caixa's SIGCB layout that
  // followed it, column for column: the day after the due date, where both start, is the one date
  // both readings take alike.
  ExigeJurosDoDiaSeguinte(t, fpNome);
  const bool encargos = t.ValorMoraJuros() > Currency() || t.PercentualMulta() > 0;
  // The days of 392-393 are calendar days between the due date and the protest.
  ExigePrazoAceito(u"Protesto", t.TipoDiasProtesto(), DiasProtestoRemessa(t),
                   t.TipoDiasProtesto() == TZuvoTipoDiasIntrucao::diCorridos, fpNome, u"protesto em dias corridos");
  // The detail's 368-389 carries the payer's name: there is no field for a guarantor.
  RecusaSemCampos(t, fpNome,
                  {.baixa = true, .avalista = true, .negativacao = true, .instrucao3 = true});

  const std::u16string cep = SemLetras(s.CEP(), u"CEP do sacado");
  if (cep.size() > 8) throw Exception(Format(u"CEP do sacado \"%s\" inválido: deve ter 8 dígitos", {s.CEP()}));
  const std::u16string endereco =
      LogradouroComNumero(Trim(s.Logradouro()), u", ", Trim(s.Numero()), 40) + u" " + Trim(s.Complemento());
  const std::u16string mensagem = t.Mensagem().Count() > 0 ? t.Mensagem()[0] : u"";

  // The agreement's length gives the record's type: one with anything but digits is another agreement.
  const std::u16string convenio = Trim(c.Convenio());
  SoDigitosNoRegistro(convenio, u"Convênio", 1, 1);
  TRegistro r(400);
  r.L(1, 1, convenio.size() > 6 ? u"7" : u"1")
      .L(2, 3, c.TipoInscricao() == TZuvoPessoa::pFisica ? u"01" : u"02")
      .Documento(4, 17, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .NDigitos(18, 33, OnlyNumber(MontarCampoCodigoCedente(t)), u"Código do cedente")
      .Brancos(34, 35)
      .L(36, 37, u"00")
      .A(38, 62, t.SeuNumero())
      .NDigitos(63, 72, nossoNumero, u"Nosso Número")
      .L(73, 73, digito)
      .Brancos(74, 76)
      .A(77, 106, mensagem)
      .N(107, 108, carteira)
      .L(109, 110, CodigoInstrucaoRemessa(t.OcorrenciaOriginal().Tipo(), TZuvoLayoutRemessa::c400))
      .Codigo(111, 120, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
      .L(140, 142, u"104")
      .L(143, 147, u"00000")
      .L(148, 149, CodigoEspecieDoc(t, TZuvoLayoutRemessa::c400))
      .L(150, 150, t.Aceite() == TZuvoAceiteTitulo::atSim ? u"A" : u"N")
      .Data(151, 156, t.DataDocumento(), u"ddmmyy")
      .N(157, 158, instrucao1)
      .N(159, 160, instrucao2)
      .N(161, 173, juros.digitos, u"Juros de mora")
      .L(174, 179, dataDesconto)
      .N(180, 192, desconto.digitos, u"Desconto")
      .Valor(193, 205, t.ValorIOF(), u"IOF")
      .Valor(206, 218, t.ValorAbatimento(), u"Abatimento")
      .L(219, 220, s.TipoPessoa() == TZuvoPessoa::pFisica ? u"01" : u"02")
      .Documento(221, 234, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(235, 274, s.NomeSacado())
      .A(275, 314, endereco)
      .A(315, 326, s.Bairro())
      .NDigitos(327, 334, cep, u"CEP do sacado")
      .A(335, 349, Trim(s.Cidade()))
      .A(350, 351, s.UF())
      .Data(352, 357, encargos ? IncDay(DateOf(t.Vencimento()), 1) : 0, u"ddmmyy")
      .N(358, 367, multa, u"Valor da multa")
      .A(368, 389, s.NomeSacado())
      .L(390, 391, u"00")
      .N(392, 393, diasProtesto, u"Dias para protesto")
      .L(394, 394, u"1")
      .N(395, 400, aRemessa.Count() + 1, u"Sequencial do registro");
  if (protesto)
    ExigeInstrucaoDeProtesto(fpNome, diasProtesto, instrucao1, u"Instrução 1", {u"07"});
  aRemessa.Add(UpperCase(r.Texto()));
}

void TZuvoCaixaEconomicaSICOB::GerarRegistroTrailler400(TStringList& ARemessa) {
  TRegistro r(400);
  r.L(1, 1, u"9").Brancos(2, 394).N(395, 400, ARemessa.Count() + 1, u"Sequencial do registro");
  ARemessa.Add(r.Texto());
}

// --- Return reading -------------------------------------------------------------------------------------------

void TZuvoCaixaEconomicaSICOB::LerRetorno240(const TLinhasRetorno& ARetorno) {
  using enum TZuvoPessoa;
  TZuvoBoleto& boleto = ZuvoBoleto();
  const std::u16string& l0 = ARetorno[0];
  if (LerInteiro(l0, 1, 3, -1) != fpNumero || LerCampo(l0, 143, 143) != u"2")
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));
  const std::u16string& l1 = ARetorno[1];

  const std::u16string agencia = Trim(LerCampo(l0, 53, 57));
  const std::u16string conta = Trim(LerCampo(l0, 63, 70));
  const std::u16string nome = Trim(LerCampo(l0, 73, 102));
  boleto.SetDataArquivo(LerData(l0, 144, 151, u"ddmmyyyy", 0));
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(l0, 158, 163, 0)));
  if (LerInteiro(l1, 200, 207) != 0) boleto.SetDataCreditoLanc(LerData(l1, 200, 207, u"ddmmyyyy"));

  const TZuvoPessoa pessoa = LerCampo(l1, 18, 18) == u"1" ? pFisica : pJuridica;
  const std::u16string documento =
      pessoa == pJuridica ? Trim(Ultimos(LerCampo(l1, 19, 33), 14)) : Trim(Ultimos(LerCampo(l1, 23, 33), 11));

  ValidarDadosRetorno(agencia, conta, documento);

  // Only when the host asked for the file's beneficiary; changed on a copy and replaced whole: a
  // document that fails its check stops the reading with the beneficiary as it was. The person
  // kind comes first, since it tells whether the document is checked as CPF or CNPJ.
  if (boleto.LeCedenteRetorno()) {
    TZuvoCedente cedente = Cedente();
    cedente.SetTipoInscricao(pessoa);
    cedente.SetNomeCedente(nome);
    DefineCNPJCPFCedenteRetorno(cedente, documento);
    cedente.SetAgencia(agencia);
    cedente.SetAgenciaDigito(Trim(LerCampo(l0, 58, 58)));
    // 63-70 are the account, the code's last eight digits; 71 and 72 are the check digits the
    // remittance computes from the code, not the digit the host gave the account.
    cedente.SetConta(conta);
    Cedente() = cedente;
  }

  boleto.ListadeBoletos().Clear();
  TZuvoTitulo* titulo = nullptr;
  // Every detail line to the end of the file, whether or not trailers follow.
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (LerCampo(linha, 8, 8) != u"3") continue;
    const std::u16string segmento = LerCampo(linha, 14, 14);

    if (segmento == u"T") {
      TZuvoTitulo& t = boleto.CriarTituloNaLista();
      titulo = &t;
      fpAOwner->SetTamanhoMaximoNossoNum(CalcularTamMaximoNossoNumero(t.Carteira(), {}, Cedente().Convenio()));
      t.SetSeuNumero(LerCampo(linha, 59, 69));
      t.SetNumeroDocumento(LerCampo(linha, 106, 130));
      t.SetNossoNumero(LerCampo(linha, 47, 56));
      DefineOcorrenciaRetorno(t, LerCampo(linha, 16, 17));

      // A blank reason is no reason, like "00".
      const std::u16string motivo = LerCampo(linha, 214, 215);
      const std::u16string aparado = Trim(motivo);
      if (!aparado.empty() && aparado != u"00") {
        t.MotivoRejeicaoComando().Add(motivo);
        t.DescricaoMotivoRejeicaoComando().Add(
            CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal().Tipo(), static_cast<int>(LerInteiro(motivo, 1, 2, 0))));
      }

      t.SetVencimento(LerData(linha, 74, 81, u"ddmmyyyy"));
      t.SetValorDocumento(LerValor(linha, 82, 96));
      t.SetValorDespesaCobranca(LerValor(linha, 199, 213));
    } else if (segmento == u"U" && titulo) {
      TZuvoTitulo& t = *titulo;
      if (LerInteiro(linha, 138, 145) != 0) t.SetDataOcorrencia(LerData(linha, 138, 145, u"ddmmyyyy"));
      if (LerInteiro(linha, 146, 153) != 0) t.SetDataCredito(LerData(linha, 146, 153, u"ddmmyyyy"));
      t.SetValorMoraJuros(LerValor(linha, 18, 32));
      t.SetValorDesconto(LerValor(linha, 33, 47));
      t.SetValorAbatimento(LerValor(linha, 48, 62));
      t.SetValorIOF(LerValor(linha, 63, 77));
      t.SetValorRecebido(LerValor(linha, 78, 92));
      t.SetValorOutrasDespesas(LerValor(linha, 108, 122));
      t.SetValorOutrosCreditos(LerValor(linha, 123, 137));
    }
  }
}

void TZuvoCaixaEconomicaSICOB::LerRetorno400(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  const std::u16string& l0 = ARetorno[0];
  if (LerInteiro(l0, 77, 79, -1) != fpNumero)
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));

  const std::u16string nome = Trim(LerCampo(l0, 47, 76));
  const std::u16string agencia = Trim(LerCampo(l0, 27, 30));
  const std::u16string digitoAgencia = LerCampo(l0, 31, 31);
  const std::u16string conta = Trim(LerCampo(l0, 32, 39));
  const std::u16string digitoConta = LerCampo(l0, 40, 40);
  const std::u16string codigo = LerCampo(l0, 150, 156);
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(l0, 101, 107, 0)));
  boleto.SetDataArquivo(LerData(l0, 95, 100, u"ddmmyy", 0));

  ValidarDadosRetorno(agencia, conta);

  // The file's beneficiary only when the host asked for it: its header carries the last seven
  // digits of the code, and taken unasked it would change every barcode and remittance issued
  // afterwards. On a copy, so that a value its setter refuses leaves the beneficiary as it was.
  if (boleto.LeCedenteRetorno()) {
    TZuvoCedente cedente = Cedente();
    cedente.SetNomeCedente(nome);
    cedente.SetAgencia(agencia);
    cedente.SetAgenciaDigito(digitoAgencia);
    cedente.SetConta(conta);
    cedente.SetContaDigito(digitoConta);
    cedente.SetCodigoCedente(codigo);
    Cedente() = cedente;
  }

  boleto.ListadeBoletos().Clear();
  // The maximum is widened per title while its nosso número is read and ends at 10, whatever
  // stops the reading.
  struct Restaura {
    TZuvoBanco& banco;
    ~Restaura() { banco.SetTamanhoMaximoNossoNum(10); }
  } restaura{*fpAOwner};

  // Every detail line to the end of the file, whether or not a trailer follows.
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    const std::u16string registro = LerCampo(linha, 1, 1);
    if (registro != u"1" && registro != u"7") continue;

    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    // The wallet first: the size of the nosso número depends on it.
    t.SetCarteira(CarteiraDoCodigo(LerCampo(linha, 107, 108)));
    fpAOwner->SetTamanhoMaximoNossoNum(CalcularTamMaximoNossoNumero(t.Carteira(), {}, Cedente().Convenio()));
    t.SetSeuNumero(LerCampo(linha, 38, 62));
    t.SetNumeroDocumento(LerCampo(linha, 117, 126));
    const std::u16string ocorrencia = LerCampo(linha, 109, 110);
    DefineOcorrenciaRetorno(t, ocorrencia);

    // The reason of the instructions the bank confirms; an optional code: blank reads "00", one
    // that is no number keeps its code without a description.
    const int64_t codigoOcorrencia = LerInteiro(ocorrencia, 1, 2, 0);
    if (codigoOcorrencia >= 2 && codigoOcorrencia <= 10) {
      std::u16string motivo = LerCampo(linha, 87, 88);
      if (Trim(motivo).empty()) motivo = u"00";
      int64_t codigoMotivo;
      const std::u16string descricao =
          TryStrToInt64(motivo, codigoMotivo)
              ? CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal().Tipo(), static_cast<int>(codigoMotivo))
              : std::u16string();
      t.MotivoRejeicaoComando().Add(motivo);
      t.DescricaoMotivoRejeicaoComando().Add(descricao);
    }

    t.SetDataOcorrencia(LerData(linha, 111, 116, u"ddmmyy"));
    t.SetVencimento(LerData(linha, 147, 152, u"ddmmyy"));
    t.SetValorDocumento(LerValor(linha, 153, 165));
    t.SetValorIOF(LerValor(linha, 215, 227));
    t.SetValorAbatimento(LerValor(linha, 228, 240));
    t.SetValorDesconto(LerValor(linha, 241, 253));
    t.SetValorRecebido(LerValor(linha, 254, 266));
    t.SetValorMoraJuros(LerValor(linha, 267, 279));
    t.SetValorOutrosCreditos(LerValor(linha, 280, 292));
    // The number without its check digit, which follows it in column 73.
    t.SetNossoNumero(LerCampo(linha, 63, 72));
    t.SetValorDespesaCobranca(LerValor(linha, 182, 188));
    t.SetValorOutrasDespesas(LerValor(linha, 189, 201));
    // Whenever the bank sends one, whatever the tariff columns hold: a payment without tariff
    // is credited too.
    t.SetDataCredito(LerData(linha, 294, 299, u"ddmmyy"));
  }
}

// --- Code tables ----------------------------------------------------------------------------------------------

TZuvoTipoOcorrencia TZuvoCaixaEconomicaSICOB::CodOcorrenciaToTipo(int CodOcorrencia) {
  return kOcorrencias.Tipo(ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240, CodOcorrencia);
}

// A kind without a row answers no code here, not the shared "02".
std::u16string TZuvoCaixaEconomicaSICOB::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  const bool c240 = ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240;
  const CodigoTipo* achado = PorTipo(c240 ? std::span<const CodigoTipo>(kRetorno240) : kRetorno400, TipoOcorrencia);
  return achado ? IntToStrZero(achado->codigo, 2) : std::u16string();
}

std::u16string TZuvoCaixaEconomicaSICOB::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  return kOcorrencias.Descricao(ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240,
                                StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0));
}

std::u16string TZuvoCaixaEconomicaSICOB::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia,
                                                                     int CodMotivo) {
  std::span<const CodigoTexto> tabela;
  switch (TipoOcorrencia) {
    case toRetornoAlteracaoOutrosDadosRejeitada:
    case toRetornoInstrucaoRejeitada:
    case toRetornoRegistroConfirmado:
    case toRetornoRegistroRecusado: tabela = kMotivoRejeicao; break;
    case toRetornoBaixado:
    case toRetornoLiquidado:
    case toRetornoLiquidadoAposBaixaOuNaoRegistro: tabela = kMotivoLiquidacao; break;
    case toRetornoDebitoTarifas: tabela = kMotivoTarifa; break;
    default: return {};
  }
  const char16_t* texto = Texto(tabela, CodMotivo);
  return texto ? ZuvoStr(texto) : std::u16string();
}

}  // namespace tavro
