#pragma once
// The beneficiary data a boleto carries and cannot do without, checked before a barcode or a
// remittance is built: zeros in the place of a missing agency, account or beneficiary code, or an
// account stripped of its letters, make a boleto that no bank pays to this beneficiary.

#include <cstdint>

#include "core/enums.h"

namespace tavro {

class TZuvoBoleto;
class TZuvoCedente;

// Refuses a check digit of the beneficiary's agency or account that is no numeral, nor a letter
// where the selected layout's bank gives letters ("Dígito da conta (pContaDigito) "P" inválido:
// deve ser um algarismo"), a code of the beneficiary (agency, account, beneficiary code, agreement,
// modality, transmission code, operation) holding a character no bank's code has (an accented
// letter, a superscript, a full-width digit), and a postal code that is not digits and its mask:
// the barcode, the print and every remittance give them one answer.
void ChecarDigitosCedente(TZuvoBoleto& ABoleto);
// Refuses, before the barcode of the selected layout is built, what ChecarDigitosCedente refuses,
// missing beneficiary data that the barcode carries ("Agência do cedente (pAgencia) não informada", ...) and an agency or
// account it carries holding anything but digits ("Conta: o valor 12A45 tem letras ...").
void ChecarDadosCedenteCodigoBarras(TZuvoBoleto& ABoleto);
// The same, for a caller that read the component's configuration serial
// (TZuvoBoleto::SerialConferencia) once for all it does in one call: `serial` is that answer.
void ChecarDadosCedenteCodigoBarras(TZuvoBoleto& ABoleto, uint64_t serial);
// Refuses what a printed boleto cannot do without of the beneficiary: what the layout requires
// (`ChecarDadosObrigatorios`), what ChecarDadosCedenteCodigoBarras refuses, and a blank CNPJ/CPF,
// which names the beneficiary to the payer as the remittance names it to the bank. The title data
// of the host's titles answer the same, since they are the fields the boleto prints.
void ChecarDadosCedenteImpressos(TZuvoBoleto& ABoleto);
// The same under `serial`, read by the caller as for ChecarDadosCedenteCodigoBarras.
void ChecarDadosCedenteImpressos(TZuvoBoleto& ABoleto, uint64_t serial);
// Refuses, before a remittance of the family `Layout` is written, what the layout requires of the
// beneficiary (`ChecarDadosObrigatorios`) and missing beneficiary data that its records carry,
// naming the columns of the record where the datum goes ("Agência do cedente (pAgencia) não informada (posições 27 a 30
// do registro)"). Letters in the agency or account are refused by the records' own writer, which
// names the columns, or here for the layouts that write them in forms of their own.
void ChecarDadosCedenteRemessa(TZuvoBoleto& ABoleto, TZuvoLayoutRemessa Layout);
// Refuses a beneficiary whose kind of inscription contradicts its document (pFisica beside a
// CNPJ, pJuridica beside a CPF), as a kind set after the document leaves it: the records write
// the kind beside the document, and the bank rejects the pair. Asked by BOL_Cedente and by every
// remittance.
void ChecarInscricaoCedente(const TZuvoCedente& Cedente);

}  // namespace tavro
