// Banco do Brasil's remittances as the bank reads them, and the layouts that write the same records
// (the API and web-service kinds, Pense Bank).

#include "banks/leitura.h"

namespace tavro::teste {
namespace {

using enum Papel;
using enum TZuvoTipoCobranca;

const std::vector<TZuvoTipoCobranca> kBancos = {cobBancoDoBrasil, cobBancoDoBrasilAPI, cobBancoDoBrasilWS,
                                                cobPenseBankAPI};

// The 7-digit agreement's detail record. The protest instructions of the registration (note 09 a)
// in 157-160: "06" with the days at 392-393 (6 to 29, 35 or 40 calendar days), or an instruction
// with a term of its own.
constexpr const char* kInstrucao400 =
    "00=Nenhum 07=Nenhum 06=ProtestoCorridos@392-393 03=ProtestoUteis:3 04=ProtestoUteis:4 05=ProtestoUteis:5 "
    "10=ProtestoCorridos:10 15=ProtestoCorridos:15 20=ProtestoCorridos:20 25=ProtestoCorridos:25 "
    "30=ProtestoCorridos:30 45=ProtestoCorridos:45";
// The protest's term of the command 09 (note 09 c): "00" the bank's five business days, the 3rd to
// 5th business day, or the calendar days 6 to 30, 35, 40 and 45.
constexpr const char* kProtesto09 =
    "00=ProtestoUteis:5 03=ProtestoUteis:3 04=ProtestoUteis:4 05=ProtestoUteis:5 06=ProtestoCorridos:6 "
    "07=ProtestoCorridos:7 08=ProtestoCorridos:8 09=ProtestoCorridos:9 10=ProtestoCorridos:10 "
    "11=ProtestoCorridos:11 12=ProtestoCorridos:12 13=ProtestoCorridos:13 14=ProtestoCorridos:14 "
    "15=ProtestoCorridos:15 16=ProtestoCorridos:16 17=ProtestoCorridos:17 18=ProtestoCorridos:18 "
    "19=ProtestoCorridos:19 20=ProtestoCorridos:20 21=ProtestoCorridos:21 22=ProtestoCorridos:22 "
    "23=ProtestoCorridos:23 24=ProtestoCorridos:24 25=ProtestoCorridos:25 26=ProtestoCorridos:26 "
    "27=ProtestoCorridos:27 28=ProtestoCorridos:28 29=ProtestoCorridos:29 30=ProtestoCorridos:30 "
    "35=ProtestoCorridos:35 40=ProtestoCorridos:40 45=ProtestoCorridos:45";
constexpr Registro kDetalhe = Tipo('7'), kMulta = Tipo('5');
// The commands whose 174-192 hold another datum than the discount (note 11).
constexpr const char* kComDesconto = "109-110!=16|32|35|36|38|39";

const bool kRegistrado = RegistraLeituras({
    {kBancos,
     TZuvoLayoutRemessa::c400,
     "bb-cnab400-cbr641.txt",
     {
         // 21.7 Comando, note 20 whole, each code under the kinds of the component that name it (34
         // "Alterar data para concessão de desconto" and 37 "Dispensar indexador" have none).
         {kDetalhe, 109, 110, Movimento,
          "01=Registrar 02=Baixar 03=DebitarEmConta 04=ConcederAbatimento 05=CancelarAbatimento "
          "06=AlterarVencimento 07=AlterarControleParticipante "
          "08=AlterarSeuNumero|AlterarNumeroTituloBeneficiario|AlterarNumeroControle 09=Protestar "
          "10=SustarProtesto|CancelarInstrucaoProtestoBaixa|CancelarInstrucaoProtesto 11=DispensarJuros "
          "12=AlterarNomeEnderecoSacado 16=AlterarJurosMora 31=ConcederDesconto 32=NaoConcederDesconto|CancelarDesconto "
          "33=AlterarDesconto 34=- 35=AlterarMulta 36=DispensarMulta 37=- 38=DispensarPrazoLimiteRecebimento "
          "39=AlterarPrazoLimiteRecebimento 40=AlterarModalidade"},
         {kDetalhe, 111, 120, NumeroDocumento},  // 22.7 Seu Número/Número do Título
         {kDetalhe, 121, 126, Vencimento, "ddmmyy"},  // 23.7
         {kDetalhe, 127, 139, ValorTitulo, "2"},  // 24.7
         // 28.7, note 07 whole, with FEBRABAN's abbreviations where the manual gives none.
         {kDetalhe, 148, 149, Especie,
          "01=DM 02=NP 03=NS 05=RC 08=LC 09=WR 10=CH 12=DS 13=ND 15=AP 25=DAU 26=DAE 27=DAM"},
         // 31.7 and 32.7 Instrução Codificada, by command (note 09): the registration's ("00", no
         // instruction, for the commands that have none of their own); the end of a write-off (42
         // devolver, 44 baixar, 46 entregar franco de pagamento); the term of a protest.
         {kDetalhe, 157, 158, Instrucao, kInstrucao400, "109-110!=02|09"},
         {kDetalhe, 159, 160, Instrucao, kInstrucao400, "109-110!=02|09"},
         {kDetalhe, 157, 158, Instrucao, "42=Nenhum 44=Nenhum 46=Nenhum", "109-110=02"},
         {kDetalhe, 159, 160, Instrucao, "00=Nenhum", "109-110=02"},
         {kDetalhe, 157, 158, Instrucao, kProtesto09, "109-110=09"},
         {kDetalhe, 159, 160, Instrucao, "00=Nenhum", "109-110=09"},
         // 33.7 Juros de Mora por Dia de Atraso: an amount a day, from the day after the due date;
         // the command 16 (Alterar Juros de Mora) has it with its code in 174-192 (note 11 e).
         {kDetalhe, 0, 0, JurosCodigo, "ValorDia", "109-110!=16"},
         {kDetalhe, 0, 0, JurosData, "DiaSeguinte"},
         {kDetalhe, 161, 173, JurosValor, "2", "109-110!=16"},
         {kDetalhe, 174, 174, JurosCodigo, "1=ValorDia", "109-110=16"},
         {kDetalhe, 181, 192, JurosValor, "2", "109-110=16"},
         // 34.7 and 35.7: an amount up to a date ("777777", a discount a day paid early, is not
         // read: the manual does not say whether its days are calendar or business days).
         {kDetalhe, 0, 0, DescontoCodigo, "ValorAteData", kComDesconto},
         {kDetalhe, 174, 179, DescontoData, "ddmmyy", kComDesconto},
         {kDetalhe, 180, 192, DescontoValor, "2", kComDesconto},
         {kDetalhe, 206, 218, AbatimentoValor, "2"},  // 37.7 Valor do Abatimento
         // 47.7 and note 13: the guarantor, where 88 says so, in fixed places for a CNPJ or a CPF;
         // otherwise a message.
         {kDetalhe, 352, 372, AvalistaNome, "", "088=A 374-377=CNPJ"},
         {kDetalhe, 378, 391, AvalistaDocumento, "", "088=A 374-377=CNPJ"},
         {kDetalhe, 352, 376, AvalistaNome, "", "088=A 378-380=CPF"},
         {kDetalhe, 381, 391, AvalistaDocumento, "", "088=A 378-380=CPF"},
         {kDetalhe, 352, 391, Mensagem, "", "088=branco"},
         // Registro Detalhe Tipo 5 - Multa, notes 15 to 17, with the registration; the commands 35
         // (Cobrar multa) and 36 (Dispensar multa) have it in 174-192 (note 11 c).
         {kMulta, 4, 4, MultaCodigo, "1=Valor 2=Percentual 9=Nenhuma", "002-003=99"},
         {kMulta, 5, 10, MultaData, "ddmmyy", "002-003=99"},
         {kMulta, 11, 22, MultaValor, "2", "002-003=99"},
         {kDetalhe, 174, 174, MultaCodigo, "1=Valor 2=Percentual 9=Nenhuma", "109-110=35|36"},
         {kDetalhe, 175, 180, MultaData, "ddmmyy", "109-110=35|36"},
         {kDetalhe, 181, 192, MultaValor, "2", "109-110=35|36"},
     }},
    {kBancos,
     TZuvoLayoutRemessa::c240,
     "bb-cnab240-2017.txt",
     {
         // 07.3P: "Códigos de Movimento para Remessa tratados pelo Banco do Brasil".
         {P, 16, 17, Movimento,
          "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento "
          "07=ConcederDesconto 08=CancelarDesconto 09=Protestar 10=SustarProtesto|CancelarInstrucaoProtesto "
          "30=RecusaAlegacaoPagador|RecusaAlegacaoSacado 31=AlterarOutrosDados 40=AlterarModalidade"},
         {P, 63, 77, NumeroDocumento},                                 // C011
         {P, 78, 85, Vencimento, "ddmmyyyy"},                           // C012
         {P, 86, 100, ValorTitulo, "2"},                                // G070
         // 24.3P: the kinds the manual lists, with FEBRABAN's abbreviations (C015).
         {P, 107, 108, Especie,
          "01=CH 02=DM 04=DS 06=DR 07=LC 12=NP 16=NS 17=RC 19=ND 20=AP 26=WR 27=DAE 28=DAM 29=DAU"},
         {P, 118, 118, JurosCodigo, "1=ValorDia 2=TaxaMensal 3=Nenhum"},  // C018
         {P, 119, 126, JurosData, "ddmmyyyy"},                         // C019
         {P, 127, 141, JurosValor, "2"},                               // C020
         // C021: "O Banco do Brasil só trata os códigos '1', '2' e '3'".
         {P, 142, 142, DescontoCodigo, "0=Nenhum 1=ValorAteData 2=PercentualAteData 3=ValorDiaCorrido"},
         {P, 143, 150, DescontoData, "ddmmyyyy"},
         {P, 151, 165, DescontoValor, "2"},
         {P, 181, 195, AbatimentoValor, "2"},
         // C026/C027: "O Banco do Brasil trata somente os códigos '1' ..., '2' ... e '3'". The
         // write-off (224-227) is "Campo não tratado pelo sistema": none is read.
         {P, 221, 221, ProtestoCodigo, "1=Corridos 2=Uteis 3=Nenhum"},
         {P, 222, 223, ProtestoDias},
         {Q, 155, 169, AvalistaDocumento},
         // "São tratadas somente 21 posições, da posição 170 a 190."
         {Q, 170, 190, AvalistaNome},
         // G073, G074 ("Sistema aceita a mesma data do vencimento, ou dia seguinte"), G075.
         {R, 66, 66, MultaCodigo, "0=Nenhuma 1=Valor 2=Percentual"},
         {R, 67, 74, MultaData, "ddmmyyyy"},
         {R, 75, 89, MultaValor, "2"},
         // C037 Mensagem 3, which a title with a guarantor cannot use (note 13); the second and
         // third discounts (R 18-65) are "Campo não tratado".
         {R, 100, 139, Mensagem, "", "100-139!=branco"},
     }},
});

// The numeric columns of every record the layouts write, as the manuals picture them ("9(n)",
// "Numérico"). Left out: the check digits of the agency and the account, which may be "X"; the CNAB
// 400 days of protest (48.7), which the manual pictures "X(002)" and which hold blanks beside a
// command that reads none; the type 5 record's 023-394, pictured "9(372)" and described
// "Complemento do Registro: Brancos"; and the CNAB 240 fields the manual lets hold blanks ("Informar
// Zeros OU 'brancos'", "Pode ser informado 'branco'"): the density of the file header, the credit
// date of the batch header, 59 and 61 of segment P, the guarantor of segment Q, the second and
// third discounts of segment R, the accounts of the file trailer. The records of an agreement of
// up to 6 digits (the header without the leader agreement at 130-136, the detail of type "1") are
// the Part's, no manual of theirs being kept: its N columns.
const bool kFiguras = RegistraFiguras({
    {kBancos,
     TZuvoLayoutRemessa::c400,
     "bb-cnab400-cbr641.txt",
     {
         {Cabecalho, "1 2 10-11 27-30 32-39 41-46 95-100 101-107 130-136 395-400", "130-136!=branco"},
         {Cabecalho, "1 2 10-11 27-30 32-39 41-46 95-100 101-107 395-400", "130-136=branco"},
         {kDetalhe,
          "1 2-3 4-17 18-21 23-30 32-38 64-80 81-82 83-84 92-94 95 96-101 107-108 109-110 121-126 127-139 140-142 "
          "143-146 148-149 151-156 157-158 159-160 161-173 174-179 180-192 193-205 206-218 219-220 221-234 327-334 "
          "395-400"},
         {Tipo('1'), "1 2-3 4-17 18-21 75-78 86-88 89-101 107-108 109-110 121-126 127-139 140-142 143-146 148-149 "
                     "151-156 157-158 159-160 161-173 174-179 180-192 193-205 206-218 219-220 221-234 327-334 "
                     "395-400"},
         {kMulta, "1 4 5-10 11-22 395-400"},
         {Trailer, "1 395-400"},
     },
     // Note 14: "Este registro deve ser utilizado somente quando o campo 21.7 – Comando – for igual
     // a "01"".
     {{kMulta, "01"}}},
    {kBancos,
     TZuvoLayoutRemessa::c240,
     "bb-cnab240-2017.txt",
     {
         {Cabecalho, "1-3 4-7 8 18 19-32 33-41 42-45 46-47 48-50 53-57 59-70 143 144-151 152-157 158-163 164-166"},
         {CabecalhoLote, "1-3 4-7 8 10-11 14-16 18 19-33 34-42 43-46 47-48 49-51 54-58 60-71 184-191 192-199"},
         {P, "1-3 4-7 8 9-13 16-17 18-22 24-35 58 78-85 86-100 101-105 107-108 110-117 118 119-126 127-141 142 "
             "143-150 151-165 166-180 181-195 221 222-223 224 228-229 230-239"},
         {Q, "1-3 4-7 8 9-13 16-17 18 19-33 129-133 134-136 210-212"},
         {R, "1-3 4-7 8 9-13 16-17 67-74 75-89 200-207 208-210 211-215 217-228 231"},
         {S, "1-3 4-7 8 9-13 16-17 18 19-20 161-162"},
         {TrailerLote, "1-3 4-7 8 18-23"},
         {Trailer, "1-3 4-7 8 18-23 24-29"},
     }},
});

// The bank's answers: the CNAB 400 return's Comando (bb-cnab400-cbr643.txt note 07) and the CNAB
// 240 C044 codes "tratados pelo Banco do Brasil". An instruction with no answer of its own (a
// debit, the change of modality in CNAB 240, the refusal of the payer's allegation) is left out, and
// so is one whose datum no export gives (the receiving term of 39).
const bool kRespostas = RegistraRespostas({
    {kBancos,
     TZuvoLayoutRemessa::c400,
     "bb-cnab400-cbr643.txt",
     "Registrar=02 Baixar=10 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 "
     "AlterarControleParticipante=41 AlterarSeuNumero=26 AlterarNumeroTituloBeneficiario=26 AlterarNumeroControle=26 "
     "Protestar=19 SustarProtesto=24 CancelarInstrucaoProtestoBaixa=24 CancelarInstrucaoProtesto=24 "
     "DispensarJuros=25 AlterarNomeEnderecoSacado=21 AlterarJurosMora=16 ConcederDesconto=31 "
     "NaoConcederDesconto=32 CancelarDesconto=32 AlterarDesconto=33 AlterarMulta=35 DispensarMulta=36 "
     "DispensarPrazoLimiteRecebimento=38 AlterarModalidade=72",
     "03:39"},
    {kBancos,
     TZuvoLayoutRemessa::c240,
     "bb-cnab240-2017.txt",
     "Registrar=02 Baixar=09 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 Protestar=19 "
     "SustarProtesto=20 CancelarInstrucaoProtesto=20 AlterarOutrosDados=27",
     "26"},
});

}  // namespace
}  // namespace tavro::teste
