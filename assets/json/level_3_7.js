[
  {"time": 5, "timeInterval": 1.5, "monsterId": 17, "monsterType": 1, "monsterLevel": 31, "monsterGrade": 1, "count": 4, "path": ["3_7_1"]},
  {"time": 16, "timeInterval": 1.5, "monsterId": 21, "monsterType": 1, "monsterLevel": 31, "monsterGrade": 1, "count": 4, "path": ["3_7_2"]},
  {"time": 23, "timeInterval": 1.5, "monsterId": 34, "monsterType": 1, "monsterLevel": 31, "monsterGrade": 1, "count": 1, "path": ["3_7_1", "3_7_2", "3_7_3", "3_7_4", "3_7_5", "3_7_6"]},
  {"time": 27, "timeInterval": 1.5, "monsterId": 13, "monsterType": 1, "monsterLevel": 31, "monsterGrade": 1, "count": 5, "path": ["3_7_a", "3_7_b", "3_7_c"]},
  {"time": 38, "timeInterval": 1.5, "monsterId": 16, "monsterType": 1, "monsterLevel": 31, "monsterGrade": 1, "count": 5, "path": ["3_7_1", "3_7_2", "3_7_3", "3_7_4", "3_7_5", "3_7_6"]},
  {"time": 49, "timeInterval": 1.5, "monsterId": 10, "monsterType": 1, "monsterLevel": 31, "monsterGrade": 1, "count": 6, "path": ["3_7_1", "3_7_2", "3_7_3", "3_7_4", "3_7_5", "3_7_6"]},
  {"time": 56, "timeInterval": 1.5, "monsterId": 35, "monsterType": 1, "monsterLevel": 31, "monsterGrade": 1, "count": 1, "path": ["3_7_1", "3_7_2", "3_7_3", "3_7_4", "3_7_5", "3_7_6"]},
  {"time": 60, "timeInterval": 1.5, "monsterId": 20, "monsterType": 1, "monsterLevel": 31, "monsterGrade": 1, "count": 6, "path": ["3_7_a", "3_7_b", "3_7_c"]},
  {"time": 71, "timeInterval": 1.5, "monsterId": 21, "monsterType": 1, "monsterLevel": 31, "monsterGrade": 1, "count": 7, "path": ["3_7_1", "3_7_2", "3_7_3", "3_7_4", "3_7_5", "3_7_6"]}
]
